#include "grid/data/DecimalParse.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace
{
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
}

int ZKParseLeadingInt(const char* text)
{
    if (text == nullptr)
        return 0;
    const char* p = text;
    while (IsBlank(*p))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    // Accumulate towards the sign so that INT_MIN is reachable.
    long long value = 0;
    for (; IsDigit(*p); ++p)
    {
        value = value * 10 + (*p - '0');
        if (value > (long long)INT_MAX + 1)
            value = (long long)INT_MAX + 1;
    }
    if (negative)
        return (int)-value;
    return value > INT_MAX ? INT_MAX : (int)value;
}

double ZKParseLeadingDouble(const char* text)
{
    if (text == nullptr)
        return 0.0;
    const char* p = text;
    while (IsBlank(*p))
        ++p;

    // Find the extent of the decimal form ourselves; the runtime then only
    // converts a string that is plainly decimal, so it rounds correctly but
    // never sees "inf", "nan" or "0x".
    std::string number;
    if (*p == '+' || *p == '-')
        number += *p++;
    size_t digits = 0;
    for (; IsDigit(*p); ++p, ++digits)
        number += *p;
    if (*p == '.')
    {
        number += *p++;
        for (; IsDigit(*p); ++p, ++digits)
            number += *p;
    }
    if (digits == 0)
        return 0.0;
    if (*p == 'e' || *p == 'E')
    {
        const char* q = p + 1;
        std::string exponent(1, 'e');
        if (*q == '+' || *q == '-')
            exponent += *q++;
        if (IsDigit(*q))
        {
            for (; IsDigit(*q); ++q)
                exponent += *q;
            number += exponent;
        }
    }
    double value = std::strtod(number.c_str(), nullptr);
    if (std::isinf(value))
        value = value < 0 ? -DBL_MAX : DBL_MAX;
    return value;
}
