// The shared number field through which every number of the score and options files passes.
#pragma once

// Files.numberValue as five digits, ten-thousands first, leading zeros kept (modulo 100000).
void FormatNumber5();
// value as the five characters ddd.d: hundreds, tens, units, a full stop, the tenths digit.
void FormatDecimal5(float value);
// Files.numberValue := the decimal value of the field's leading digits (blanks and one sign
// may come first; parsing stops at the first other character).
void ParseNumberField();
// The field read back as a decimal fraction (as written by FormatDecimal5).
float ParseDecimalField();
