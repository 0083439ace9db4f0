#pragma once

#include <QValidator>

// The most characters a text field takes, counted as the operator sees them:
// a character outside the Basic Multilingual Plane is one character and is
// never split (a field's maximum length counts UTF-16 units). As with a
// maximum length, what was just typed or pasted gives way first: the
// characters before the cursor, then those at the end.
class CharacterLimit : public QValidator
{
public:
    CharacterLimit(qsizetype most, QObject *parent);

    State validate(QString &input, int &pos) const override;

private:
    qsizetype m_most;
};
