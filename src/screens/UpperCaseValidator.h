#pragma once

#include <QValidator>

// Upper-cases what the user types (or pastes) into a box as it goes in, as the
// province and postal code boxes do. Every text is acceptable.
class UpperCaseValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};
