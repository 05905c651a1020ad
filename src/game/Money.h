#pragma once

#include <string>

namespace bidtown {

/// Dollar amounts as the game keeps and shows them: on a grid of cents. Bids and prices are
/// single-precision sums of raises and markups, which leave noise past the cents (711 + 94.8 is
/// 805.80005); every amount is snapped here when it is computed and formatted here when shown,
/// so a label reads back as the amount it shows.
class Money {
public:
    /// `dollars` rounded to the cent, halves to even.
    static float Cents(float dollars);
    /// `dollars` to the cent in its shortest text, no sign or symbol: "150", "162.5", "805.8".
    static std::string Text(float dollars);
};

}  // namespace bidtown
