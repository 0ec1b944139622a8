#pragma once
#include <QObject>
#include <functional>

class QWidget;

// Runs an action whenever a window is shown, uncovered (exposed) or restored from minimised:
// the moments its contents must be refreshed, handled apart from painting.
class ReloadTrigger : public QObject {
public:
    ReloadTrigger(QWidget& window, std::function<void()> action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window;
    std::function<void()> action;
    bool watchingSurface = false;
};
