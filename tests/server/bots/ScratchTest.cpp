/*
 * Prints the strategy's hand points for a fixed list of hands, one line each to standard output;
 * it asserts nothing, so it passes whatever values come out.
 */
#include "cards/CardNotation.h"
#include "server/bots/DdzStrategy.h"
#include <gtest/gtest.h>
#include <cstdio>
namespace {
TEST(Scratch, Points) {
    TDdzStrategy S(1);
    for (const char* H : {"xX 2222 AA KK 345 99 7 6", "3 4 6 7 9 T Q 33 55 88 JJ K", "X 22 A K Q J 9 8 7 6 5 5 4 3 3 T 9",
                          "X 2 A K Q 9 8 7 6 5 5 4 3 3 T 9 J", "2 2 A K Q 9 8 7 6 5 5 4 3 3 T 9 J", "xX 2222 AAAA KKK 345678 9",
                          "X 22 A K Q J 9 8 8 7 6 5 5 4 3 3 T 6 4", "x 2 A K Q J 9 8 8 7 6 5 5 4 3 3 T"})
        printf("%s: %d\n", H, S.HandPoints(Cards(H)));
}
}
