#include "platform/designpalette.h"

#include <QApplication>
#include <QStyle>

void useDesignPalette() { QApplication::setPalette(QApplication::style()->standardPalette()); }
