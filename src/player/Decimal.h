#pragma once

// World-boss points and rates are short decimal fractions. They are kept as doubles, and these operations take away
// the error of the binary form before a ceiling can turn it into a whole unit: 100 points at a rate of 1.1 are 110.

double DecimalProduct(double a, double b);
double DecimalSum(double a, double b);
