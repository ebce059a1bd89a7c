#include "qt/QtFormWindow.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPalette>

#include "qt/QtFonts.h"

namespace vuna {

QtFormWindow::QtFormWindow(const QtFormDescription& form, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_frame(*this) {
    setWindowTitle(QString::fromStdString(form.caption));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(form.background));
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(uiFont(form.defaultFontPoints, false, kScreenUnitsPerPoint));
    setMouseTracking(true);
    m_frame.setOuterSize(form.outerWidth, form.outerHeight);
    for (const QtControlDescription& description : form.controls)
        addControl(description);
}

void QtFormWindow::addControl(const QtControlDescription& description) {
    QWidget* widget = nullptr;
    switch (description.kind) {
        case ControlKind::kPicture:
            widget = addPicture(description);
            break;
        case ControlKind::kTextBox:
            widget = addTextBox(description);
            break;
        default:
            widget = addButtonOrLabel(description);
            break;
    }
    widget->setObjectName(QString::fromStdString(description.name));
    widget->setGeometry(description.left, description.top, description.width, description.height);
    // Children stack in the order made; raising keeps that true for controls added later too.
    widget->raise();
    widget->setVisible(description.visible);
    m_widgets[description.id] = widget;
}

QtSurface* QtFormWindow::addPicture(const QtControlDescription& d) {
    auto* picture = new QtSurface(d.width, d.height, d.background, this);
    picture->setTextColour(d.foreground);
    picture->setFontSize(d.fontPoints);
    picture->setBold(d.bold);
    const int id = d.id;
    picture->onMouseDown([this, id](int button, int x, int y) {
        if (m_handlers.mouseDown)
            m_handlers.mouseDown(id, button, x, y);
    });
    picture->onMouseMove([this, id](int x, int y) {
        if (m_handlers.mouseMove)
            m_handlers.mouseMove(id, x, y);
    });
    m_pictures[id] = picture;
    return picture;
}

QtTextBox* QtFormWindow::addTextBox(const QtControlDescription& d) {
    auto* box = new QtTextBox(this);
    box->setFont(uiFont(d.fontPoints, d.bold, kScreenUnitsPerPoint));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, toQColor(d.background));
    palette.setColor(QPalette::Text, toQColor(d.foreground));
    box->setPalette(palette);
    box->setReadOnly(d.readOnly);
    box->setHorizontalScrolling(d.horizontalScroll);
    if (d.digitPairWidth > 0)
        box->setDigitPairWidth(d.digitPairWidth);
    if (!d.caption.empty())
        box->setText(d.caption);
    const int id = d.id;
    box->onMouseMove([this, id](int x, int y) {
        if (m_handlers.mouseMove)
            m_handlers.mouseMove(id, x, y);
    });
    box->onMouseDown([this, id](int button, int x, int y) {
        if (m_handlers.mouseDown)
            m_handlers.mouseDown(id, button, x, y);
    });
    m_textBoxes[id] = box;
    return box;
}

QtControl* QtFormWindow::addButtonOrLabel(const QtControlDescription& d) {
    const QtControl::Look look = d.kind == ControlKind::kLabel        ? QtControl::Look::kLabel
                                 : d.kind == ControlKind::kIconButton ? QtControl::Look::kIconButton
                                                                      : QtControl::Look::kButton;
    auto* control = new QtControl(look, this);
    control->setColours(d.background, d.foreground);
    control->setTransparent(d.transparent);
    control->setFont(uiFont(d.fontPoints, d.bold, kScreenUnitsPerPoint));
    control->setCaption(d.caption);
    if (!d.icon.isNull())
        control->setIcon(d.icon);
    const int id = d.id;
    control->onMouseDown([this, id](int button, int x, int y) {
        if (m_handlers.mouseDown)
            m_handlers.mouseDown(id, button, x, y);
    });
    control->onMouseMove([this, id](int x, int y) {
        if (m_handlers.mouseMove)
            m_handlers.mouseMove(id, x, y);
    });
    if (look != QtControl::Look::kLabel) {
        control->onClick([this, id] {
            if (m_handlers.click)
                m_handlers.click(id);
        });
    }
    m_controls[id] = control;
    return control;
}

QtSurface* QtFormWindow::picture(int id) const {
    const auto it = m_pictures.find(id);
    return it == m_pictures.end() ? nullptr : it->second;
}

QtTextBox* QtFormWindow::textBox(int id) const {
    const auto it = m_textBoxes.find(id);
    return it == m_textBoxes.end() ? nullptr : it->second;
}

QtControl* QtFormWindow::control(int id) const {
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

QWidget* QtFormWindow::widget(int id) const {
    const auto it = m_widgets.find(id);
    return it == m_widgets.end() ? nullptr : it->second;
}

void QtFormWindow::place(int id, int left, int top, int width, int height) {
    QWidget* target = widget(id);
    if (!target)
        return;
    target->setGeometry(left, top, width, height);
    if (QtSurface* surface = picture(id))
        surface->fitImageToSize();
}

void QtFormWindow::mouseMoveEvent(QMouseEvent* event) {
    if (m_handlers.mouseOverWindow)
        m_handlers.mouseOverWindow();
    QWidget::mouseMoveEvent(event);
}

void QtFormWindow::closeEvent(QCloseEvent* event) {
    // Closing runs the program's unload once, however often the desktop asks.
    if (!m_closed) {
        m_closed = true;
        if (m_handlers.closing)
            m_handlers.closing();
    }
    event->accept();
}

}  // namespace vuna
