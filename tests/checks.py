"""What the drawing scripts share: failures counted as they are found, and
an exact value rounded to the 6 decimals the files write."""

from decimal import Decimal
from fractions import Fraction

failures = []


def expect(ok, what):
    if not ok:
        failures.append(what)
        print("FAILED:", what)


def rounded6(f):
    """f to 6 decimals, an exact half away from zero, as Decimal."""
    scaled = abs(f) * 10**6
    whole = scaled.numerator // scaled.denominator
    if scaled - whole >= Fraction(1, 2):
        whole += 1
    return Decimal(-whole if f < 0 else whole) / Decimal(10**6)
