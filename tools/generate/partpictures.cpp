#include "pictures.h"
void writePartPictures(const QString&) {}
