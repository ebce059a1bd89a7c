#pragma once

#include <QWidget>
#include <functional>
#include <map>

#include "qt/QtControl.h"
#include "qt/QtFormDescription.h"
#include "qt/QtSurface.h"
#include "qt/QtTextBox.h"
#include "qt/QtWindowFrame.h"

namespace vuna {

// What a form reports, by the id of the control concerned and in the control's own pixels.
struct QtFormHandlers {
    std::function<void(int id, int button, int x, int y)> mouseDown;  // pictures, buttons, labels
    std::function<void(int id)> click;                                // buttons
    std::function<void(int id, int x, int y)> mouseMove;              // every control
    std::function<void()> mouseOverWindow;                            // the window's own background
    std::function<void()> closing;                                    // the window is about to close
};

// A window built from a form description: every control at its place, later ones in front, the
// window without a maximize button and of fixed size.
class QtFormWindow : public QWidget {
    Q_OBJECT

public:
    explicit QtFormWindow(const QtFormDescription& form, QWidget* parent = nullptr);

    // The handlers the events go to; set the ones wanted.
    QtFormHandlers& handlers() { return m_handlers; }

    // The control with the given id, or nullptr when it is of another kind or missing.
    QtSurface* picture(int id) const;
    QtTextBox* textBox(int id) const;
    QtControl* control(int id) const;
    QWidget* widget(int id) const;
    const std::map<int, QtSurface*>& pictures() const { return m_pictures; }
    const std::map<int, QtTextBox*>& textBoxes() const { return m_textBoxes; }
    const std::map<int, QtControl*>& controls() const { return m_controls; }
    QtWindowFrame& frame() { return m_frame; }
    // Moves and sizes a control; a picture's drawing takes the new size at once.
    void place(int id, int left, int top, int width, int height);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void addControl(const QtControlDescription& description);
    QtSurface* addPicture(const QtControlDescription& description);
    QtTextBox* addTextBox(const QtControlDescription& description);
    QtControl* addButtonOrLabel(const QtControlDescription& description);

    QtFormHandlers m_handlers;
    QtWindowFrame m_frame;
    std::map<int, QWidget*> m_widgets;
    std::map<int, QtSurface*> m_pictures;
    std::map<int, QtTextBox*> m_textBoxes;
    std::map<int, QtControl*> m_controls;
    bool m_closed = false;
};

}  // namespace vuna
