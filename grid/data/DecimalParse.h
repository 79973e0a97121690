#pragma once

// Decimal-only number reading for cell texts: unlike the runtime's strtod
// these never take "inf", "nan" or hexadecimal forms, and they never fail.

// The decimal integer at the start of text: leading white space and one sign
// allowed, reading stops at the first other character, no digits gives 0;
// values beyond the int range saturate.
int ZKParseLeadingInt(const char* text);

// The decimal floating-point number at the start of text: leading white
// space, a sign, digits with an optional '.', an optional exponent; nothing
// readable gives 0.0; values beyond the double range saturate at the
// largest finite double.
double ZKParseLeadingDouble(const char* text);
