// Exact rational numbers for the rates of the law and the amounts formed with
// them. The law computes in whole won and cuts fractions off; a double falls
// just beneath many exact products (0.35 is a little below 35/100), so every
// product, sum and comparison of a rate is kept exact until it is truncated.
#pragma once

#include <compare>
#include <cstdint>

namespace wendrup {

// num / den with den > 0. 64 bits hold every product the computation forms:
// amounts stay below 2^36 and rates have denominators of at most 10,000.
struct Fraction {
  int64_t num = 0;
  int64_t den = 1;

  constexpr Fraction() = default;
  constexpr Fraction(int64_t whole) : num(whole) {}  // NOLINT: amounts convert implicitly
  constexpr Fraction(int64_t numerator, int64_t denominator) : num(numerator), den(denominator) {}

  // Toward zero, as the law cuts a fraction of a won (also below zero).
  constexpr int64_t Trunc() const { return num / den; }
  constexpr bool IsWhole() const { return num % den == 0; }
};

// A rate of the law, written as the law writes it: 35/100, 45/10000.
using Rate = Fraction;

constexpr Fraction operator*(Fraction a, Fraction b) { return {a.num * b.num, a.den * b.den}; }
constexpr Fraction operator+(Fraction a, Fraction b) {
  if (a.den == b.den) return {a.num + b.num, a.den};
  return {a.num * b.den + b.num * a.den, a.den * b.den};
}
constexpr Fraction operator-(Fraction a, Fraction b) { return a + Fraction{-b.num, b.den}; }
constexpr bool operator==(Fraction a, Fraction b) { return a.num * b.den == b.num * a.den; }
constexpr std::strong_ordering operator<=>(Fraction a, Fraction b) {
  return a.num * b.den <=> b.num * a.den;
}

// trunc(amount × rate): the share of an amount in whole won.
constexpr int64_t ApplyRate(int64_t amount, Rate rate) { return (amount * rate).Trunc(); }

}  // namespace wendrup
