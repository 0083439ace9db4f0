#pragma once

#include <QColor>
#include <QLabel>

// A single-line caption or read-out. Alignment 0 left, 1 centred, 2 right;
// the text stands at the top of the label. Labels take no mouse events, so a
// click falls through to the control beneath. A text longer than a screen
// shows is shown cut, as everywhere (TextCut). Assistive technology reads
// the text shown, as spoken (SpokenText).
class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);

    void setText(const QString &text);

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    int textAlign() const { return m_textAlign; }
    void setTextAlign(int align);

    // The code's own settings; a holder may override them (ControlHolder).
    void setVisible(bool visible) override;
    void setEnabled(bool enabled);

signals:
    // The shown text changed.
    void textShown();

private:
    void applyTextColor();

    QColor m_textColor{0, 0, 0};
    int m_textAlign = 0;
    bool m_spokenName = false; // the accessible name is the text as spoken
};
