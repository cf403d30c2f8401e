#!/usr/bin/env python3
"""Writes the true values that the accuracy tests compare the calculator's functions with.

Each line of hard.txt and sweep.txt is: function, angle unit, Y, X, the expected result and
its kind. X and Y are keyed as a user keys them ("-1.5e-7"); "a+b" is a keyed, ENTER, b keyed
and + (a 12-digit number the keyboard cannot type). "-" is no Y. The kind "near" asks for the
result within one unit of its tenth significant digit, "exact" for the very value.

The true values are computed with mpmath at 60 digits for the decimal arguments; angles in
degrees and grads are reduced with fractions, so that the multiples of a right angle are exact.
Run it again only to change the cases: python3 reference.py (it writes beside itself).
"""
import os
import random
from fractions import Fraction

from mpmath import mp, mpf

mp.dps = 60
LARGEST = "9.99999999999e99"
UNITS = {"RAD": None, "DEG": 90, "GRD": 100}


def decimal(text):
    """The exact value of a keyed argument ("-1.5e-7", or "a+b"), as a Fraction."""
    if "+" in text[1:]:
        i = text.index("+", 1)
        return rounded12(decimal(text[:i]) + decimal(text[i + 1:]))
    mantissa, _, exponent = text.partition("e")
    return Fraction(mantissa) * Fraction(10) ** int(exponent or 0)


def rounded12(value):
    """The sum as + leaves it: rounded half away from zero to 12 significant digits."""
    if value == 0:
        return value
    magnitude = abs(value)
    exponent = len(str(magnitude.numerator // magnitude.denominator)) - 12
    if magnitude < 1:
        exponent = -12
        while magnitude * Fraction(10) ** (-exponent - 1) >= 10 ** 11:
            exponent += 1
        while magnitude * Fraction(10) ** -exponent < 10 ** 11:
            exponent -= 1
    unit = Fraction(10) ** exponent
    steps = int(magnitude / unit + Fraction(1, 2))
    return (steps * unit) if value > 0 else -(steps * unit)


def big(value):
    return mpf(value.numerator) / mpf(value.denominator)


def round12(value):
    """The value rounded to 12 significant digits, as a string (what RoundSig gives)."""
    if value == 0:
        return "0"
    return mp.nstr(mpf(value), 12, min_fixed=1, max_fixed=0)


def ranged(value):
    """A true result as the machine holds it at the ends of its range."""
    value = mpf(value)
    if value == 0:
        return "0", "exact"
    magnitude = abs(value)
    if magnitude >= mpf("9.999999999995e99"):
        return ("-" if value < 0 else "") + LARGEST, "exact"
    if magnitude < mpf("9.999999999995e-100"):
        return "0", "exact"
    return mp.nstr(value, 20, min_fixed=1, max_fixed=0), "near"


def trig(function, unit, x):
    """SIN, COS or TAN of the keyed x in the unit: exact at the multiples of a right angle."""
    right = UNITS[unit]
    if right is None:
        angle = big(x)
        multiple = int(mp.nint(angle / (mp.pi / 2)))
        window = (multiple != 0 and abs(angle) < 100
                  and round12(angle) == round12(multiple * mp.pi / 2))
        if window:
            odd = multiple % 2 != 0
            if function == "SIN" and not odd:
                return "0", "exact"
            if function == "COS" and odd:
                return "0", "exact"
            if function == "TAN":
                return ("1e100" if odd else "0"), "exact"
    else:
        turn = 4 * right
        reduced = x % turn
        multiple = round(reduced / right)
        rest = reduced - multiple * right
        quarter = multiple % 4
        if rest == 0:
            sine = [0, 1, 0, -1][quarter]
            cosine = [1, 0, -1, 0][quarter]
            if function == "SIN":
                return str(sine), "exact"
            if function == "COS":
                return str(cosine), "exact"
            return ("1e100" if cosine == 0 else "0"), "exact"
        # What is left past the nearest right angle, so that a tiny angle keeps its digits.
        r = big(rest) * mp.pi / (2 * right)
        sine = [mp.sin(r), mp.cos(r), -mp.sin(r), -mp.cos(r)][quarter]
        cosine = [mp.cos(r), -mp.sin(r), -mp.cos(r), mp.sin(r)][quarter]
        return ranged({"SIN": sine, "COS": cosine, "TAN": sine / cosine}[function])
    # A radian angle up to 1e99 is a whole number of up to 100 digits: exact at 250.
    with mp.workdps(250):
        angle = big(x)
        value = {"SIN": mp.sin, "COS": mp.cos, "TAN": mp.tan}[function](angle)
    return ranged(value)


def in_unit(radians, unit):
    right = UNITS[unit]
    return radians if right is None else radians * 2 * right / mp.pi


def true_value(function, unit, y, x):
    X = decimal(x)
    Y = decimal(y) if y != "-" else None
    if function in ("SIN", "COS", "TAN"):
        return trig(function, unit, X)
    bx = big(X)
    by = big(Y) if Y is not None else None
    if function == "ASIN":
        return ranged(in_unit(mp.asin(bx), unit))
    if function == "ACOS":
        return ranged(in_unit(mp.acos(bx), unit))
    if function == "ATAN":
        return ranged(in_unit(mp.atan(bx), unit))
    if function == "LN":
        return ranged(mp.log(bx))
    if function == "LOG":
        return ranged(mp.log10(bx))
    if function == "EXP":
        return ranged(mp.exp(min(bx, 231)))
    if function == "ALOG":
        return ranged(mp.power(10, min(bx, 100)))
    if function == "POW":
        return ranged(by ** bx if X.denominator == 1 else mp.power(by, bx))
    if function == "SQRT":
        return ranged(mp.sqrt(bx))
    if function == "SQUARE":
        return ranged(bx * bx)
    if function == "INVERSE":
        return ranged(1 / bx)
    if function == "PERCENT":
        return ranged(by * bx / 100)
    if function == "CHANGE":
        return ranged((bx - by) / by * 100)
    if function == "FACTORIAL":
        return ranged(mp.factorial(bx))
    if function == "ADD":
        return ranged(by + bx)
    if function == "SUBTRACT":
        return ranged(by - bx)
    if function == "FRAC":
        return ranged(big(X - (X.numerator // X.denominator)))
    if function in ("POLAR.X", "POLAR.Y"):
        if function == "POLAR.X":
            return ranged(mp.hypot(bx, by))
        return ranged(in_unit(mp.atan2(by, bx), unit))
    if function in ("RECT.X", "RECT.Y"):
        # Y is the angle, X the magnitude.
        return product(function, unit, Y, bx)
    raise ValueError(function)


def product(function, unit, angle, magnitude):
    """X or Y of ->R: the magnitude times the cosine or sine of the angle, exact at the right
    angles of degrees and grads (radians have no window here)."""
    if unit == "RAD":
        a = big(angle)
        return ranged(magnitude * (mp.cos(a) if function == "RECT.X" else mp.sin(a)))
    value, _ = trig("COS" if function == "RECT.X" else "SIN", unit, angle)
    return ranged(magnitude * mpf(value))


# ---- The hard cases -----------------------------------------------------------------------

HARD = [
    # near the multiples of a right angle, both signs, every unit
    ("SIN", "DEG", "-", "-359.9999999"), ("SIN", "DEG", "-", "180.0001"),
    ("SIN", "DEG", "-", "-180.0000001"), ("COS", "DEG", "-", "90.001"),
    ("COS", "DEG", "-", "-90.0000001"), ("COS", "DEG", "-", "270.00001"),
    ("TAN", "DEG", "-", "89.99999"), ("TAN", "DEG", "-", "-89.9999999"),
    ("TAN", "DEG", "-", "-0.00001"), ("TAN", "DEG", "-", "179.999999"),
    ("SIN", "DEG", "-", "180+1e-9"), ("COS", "DEG", "-", "90+-1e-10"),
    ("SIN", "GRD", "-", "200.0001"), ("SIN", "GRD", "-", "-399.99999"),
    ("COS", "GRD", "-", "-100.00001"), ("TAN", "GRD", "-", "99.9999"),
    ("TAN", "GRD", "-", "-100.000001"), ("COS", "GRD", "-", "300+1e-9"),
    ("SIN", "RAD", "-", "3.141592654"), ("SIN", "RAD", "-", "-3.141592654"),
    ("COS", "RAD", "-", "1.570796327"), ("COS", "RAD", "-", "-4.71238898"),
    ("TAN", "RAD", "-", "1.570796327"), ("TAN", "RAD", "-", "-1.570796326"),
    ("SIN", "RAD", "-", "6.283185307"), ("TAN", "RAD", "-", "3.141592654"),
    # huge and tiny angles
    ("SIN", "DEG", "-", "1e10"), ("COS", "DEG", "-", "-1.234567891e99"),
    ("TAN", "DEG", "-", "9.87654321e50"), ("SIN", "GRD", "-", "1e99"),
    ("TAN", "RAD", "-", "1e5"), ("SIN", "RAD", "-", "1e10"), ("COS", "RAD", "-", "-1.234567891e15"),
    ("SIN", "RAD", "-", "1e18"), ("SIN", "RAD", "-", "1e50"), ("TAN", "RAD", "-", "-1e99"),
    ("COS", "RAD", "-", "1.234567891e25"), ("TAN", "RAD", "-", "-1e-20"), ("SIN", "RAD", "-", "1e-99"),
    ("SIN", "DEG", "-", "-1e-50"), ("TAN", "GRD", "-", "1e-30"),
    # the exact values and the window around the pi key's multiples
    ("SIN", "DEG", "-", "180"), ("SIN", "DEG", "-", "-180"), ("SIN", "DEG", "-", "360"),
    ("COS", "DEG", "-", "90"), ("COS", "DEG", "-", "-90"), ("COS", "DEG", "-", "270"),
    ("TAN", "DEG", "-", "90"), ("TAN", "DEG", "-", "-90"), ("TAN", "DEG", "-", "45"),
    ("SIN", "DEG", "-", "30"), ("TAN", "GRD", "-", "100"), ("SIN", "GRD", "-", "100"),
    ("SIN", "RAD", "-", "3.141592653+5.9e-10"), ("COS", "RAD", "-", "1.570796326+7.9e-10"),
    ("TAN", "RAD", "-", "1.570796326+7.9e-10"),
    # arguments near -1, 1 and 0 of the inverse functions
    ("ACOS", "RAD", "-", "0.999999999"), ("ACOS", "DEG", "-", "-0.999999999"),
    ("ACOS", "GRD", "-", "1+-1e-11"), ("ASIN", "DEG", "-", "-0.999999999"),
    ("ASIN", "RAD", "-", "9.999999999e-1"), ("ASIN", "GRD", "-", "1e-50"),
    ("ACOS", "DEG", "-", "1"), ("ASIN", "DEG", "-", "1"), ("ACOS", "DEG", "-", "-1"),
    ("ATAN", "DEG", "-", "1"), ("ATAN", "GRD", "-", "-1e99"), ("ATAN", "RAD", "-", "1e-99"),
    # logarithms near 1
    ("LN", "DEG", "-", "1.000000001"), ("LN", "DEG", "-", "0.999999999"),
    ("LOG", "DEG", "-", "1.000000001"), ("LOG", "DEG", "-", "0.999999999"),
    ("LN", "DEG", "-", "1+1e-11"), ("LOG", "DEG", "-", "1+-1e-11"),
    ("LN", "DEG", "-", "1e-99"), ("LOG", "DEG", "-", "9.999999999e99"), ("LOG", "DEG", "-", "1000"),
    # exponentials near 0 and near the caps
    ("EXP", "DEG", "-", "1e-10"), ("EXP", "DEG", "-", "-1e-99"), ("EXP", "DEG", "-", "230.2585092"),
    ("EXP", "DEG", "-", "-227.9559242"), ("EXP", "DEG", "-", "300"),
    ("ALOG", "DEG", "-", "99.99999999"), ("ALOG", "DEG", "-", "99.99999999+9.9e-9"),
    ("ALOG", "DEG", "-", "-99"), ("ALOG", "DEG", "-", "1e-10"), ("ALOG", "DEG", "-", "2"),
    ("POW", "DEG", "1+1e-11", "1e11"), ("POW", "DEG", "0.999999999", "-2e9"),
    ("POW", "DEG", "-2", "99"), ("POW", "DEG", "7", "-117"),
    # overflow of each sign
    ("SUBTRACT", "DEG", "-9e99", "9e99"), ("SUBTRACT", "DEG", "9e99", "-9e99"),
    ("ADD", "DEG", "-9e99", "-9e99"), ("POW", "DEG", "-10", "101"), ("POW", "DEG", "-9.9e9", "11"),
    ("SQUARE", "DEG", "-", "-9e50"), ("FACTORIAL", "DEG", "-", "70"),
    # differences that cancel
    ("SUBTRACT", "DEG", "1+2e-11", "1+1e-11"), ("SUBTRACT", "DEG", "1.23456789e21+1.2e12", "1.23456789e21+1.1e12"), ("ADD", "DEG", "1.000000001", "-1.000000002"),
    ("CHANGE", "DEG", "1+1e-11", "1+2e-11"), ("FRAC", "DEG", "-", "12+3e-10"),
    ("RECT.X", "DEG", "90", "1"), ("RECT.X", "GRD", "-300", "7"), ("RECT.Y", "DEG", "180.0001", "2"),
    ("POLAR.Y", "DEG", "1e-20", "-1"), ("POLAR.Y", "GRD", "-1", "1e-20"),
]


# ---- The sweep ----------------------------------------------------------------------------

def keyed(value, rng):
    """A number with at most ten significant digits, as keyed."""
    if value == 0:
        return "0"
    text = mp.nstr(mpf(value), rng.choice([3, 6, 10]), min_fixed=1, max_fixed=0)
    return text.replace("e+", "e")


def log_uniform(rng, low, high):
    return mpf(10) ** (rng.uniform(low, high))


def sweep_arguments(rng):
    cases = []

    def add(function, unit, y, xs):
        for x in xs:
            cases.append((function, unit, y if isinstance(y, str) else y(), keyed(x, rng)))

    sign = lambda: rng.choice([-1, 1])
    for unit, right in (("DEG", 90), ("GRD", 100)):
        for function in ("SIN", "COS", "TAN"):
            add(function, unit, "-", [rng.uniform(-4 * right, 4 * right) for _ in range(60)])
            add(function, unit, "-", [sign() * (right * rng.randint(0, 8) + sign() * mpf(10) ** -rng.randint(1, 7)) for _ in range(60)])
            add(function, unit, "-", [sign() * log_uniform(rng, 3, 99) for _ in range(30)])
            add(function, unit, "-", [sign() * log_uniform(rng, -99, 0) for _ in range(20)])
    for function in ("SIN", "COS", "TAN"):
        add(function, "RAD", "-", [rng.uniform(-10, 10) for _ in range(60)])
        add(function, "RAD", "-", [sign() * (rng.randint(1, 8) * mp.pi / 2 + sign() * mpf(10) ** -rng.randint(2, 9)) for _ in range(60)])
        add(function, "RAD", "-", [sign() * log_uniform(rng, 1, 18) for _ in range(30)])
        add(function, "RAD", "-", [sign() * log_uniform(rng, 18, 99) for _ in range(30)])
        add(function, "RAD", "-", [sign() * log_uniform(rng, -99, 0) for _ in range(20)])
    for unit in UNITS:
        for function in ("ASIN", "ACOS"):
            add(function, unit, "-", [rng.uniform(-1, 1) for _ in range(40)])
            add(function, unit, "-", [sign() * (1 - mpf(10) ** -rng.randint(1, 9)) for _ in range(40)])
        add("ATAN", unit, "-", [sign() * log_uniform(rng, -99, 99) for _ in range(60)])
    for function in ("LN", "LOG"):
        add(function, "DEG", "-", [log_uniform(rng, -99, 99.99) for _ in range(80)])
        add(function, "DEG", "-", [1 + sign() * mpf(rng.randint(1, 99)) * mpf(10) ** -rng.randint(3, 9) for _ in range(80)])
    add("EXP", "DEG", "-", [rng.uniform(-230, 230.25) for _ in range(80)])
    add("EXP", "DEG", "-", [sign() * log_uniform(rng, -99, 0) for _ in range(40)])
    add("ALOG", "DEG", "-", [rng.uniform(-99, 99.99) for _ in range(80)])
    add("ALOG", "DEG", "-", [sign() * log_uniform(rng, -99, 0) for _ in range(40)])
    for _ in range(100):
        y = log_uniform(rng, -3, 3)
        x = rng.uniform(-80, 80) / max(abs(mp.log10(y)), mpf("0.01"))
        cases.append(("POW", "DEG", keyed(y, rng), keyed(x, rng)))
    for _ in range(40):
        cases.append(("POW", "DEG", keyed(-log_uniform(rng, -3, 3), rng), str(rng.randint(-30, 30))))
    for _ in range(40):
        cases.append(("POW", "DEG", keyed(1 + sign() * mpf(10) ** -rng.randint(5, 9), rng), keyed(sign() * log_uniform(rng, 3, 9), rng)))
    add("SQRT", "DEG", "-", [log_uniform(rng, -99, 99.99) for _ in range(60)])
    add("SQUARE", "DEG", "-", [sign() * log_uniform(rng, -49, 49.99) for _ in range(60)])
    add("INVERSE", "DEG", "-", [sign() * log_uniform(rng, -99, 99.99) for _ in range(60)])
    add("FACTORIAL", "DEG", "-", list(range(0, 70)))
    add("FRAC", "DEG", "-", [sign() * log_uniform(rng, -5, 9) for _ in range(60)])
    for _ in range(60):
        cases.append(("PERCENT", "DEG", keyed(sign() * log_uniform(rng, -40, 40), rng), keyed(sign() * log_uniform(rng, -40, 40), rng)))
        y = sign() * log_uniform(rng, -20, 20)
        x = y * (1 + sign() * mpf(10) ** -rng.randint(1, 9))
        cases.append(("CHANGE", "DEG", keyed(y, rng), keyed(x, rng)))
        cases.append(("SUBTRACT", "DEG", keyed(y, rng), keyed(x, rng)))
    for unit in UNITS:
        for _ in range(40):
            y = keyed(sign() * log_uniform(rng, -20, 20), rng)
            x = keyed(sign() * log_uniform(rng, -20, 20), rng)
            cases.append(("POLAR.X", unit, y, x))
            cases.append(("POLAR.Y", unit, y, x))
            angle = keyed(rng.uniform(-400, 400) if unit != "RAD" else rng.uniform(-7, 7), rng)
            magnitude = keyed(sign() * log_uniform(rng, -20, 20), rng)
            cases.append(("RECT.X", unit, angle, magnitude))
            cases.append(("RECT.Y", unit, angle, magnitude))
    return cases


def write(name, cases):
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), name)
    with open(path, "w", encoding="ascii") as out:
        for function, unit, y, x in cases:
            value, kind = true_value(function, unit, y, x)
            out.write(f"{function} {unit} {y} {x} {value} {kind}\n")


if __name__ == "__main__":
    write("hard.txt", HARD)
    write("sweep.txt", sweep_arguments(random.Random(25)))
