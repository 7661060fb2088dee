#pragma once
// Colours as the pages name them: 24-bit values with red in the low byte, green in the middle
// and blue in the high byte, so that colours computed by formula come out as designed.

#include <QColor>
#include <cstdint>

using TColor = std::uint32_t;

constexpr TColor Rgb(int r, int g, int b)
{
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}

constexpr int redOf(TColor c) { return int(c & 0xFF); }
constexpr int greenOf(TColor c) { return int((c >> 8) & 0xFF); }
constexpr int blueOf(TColor c) { return int((c >> 16) & 0xFF); }

constexpr TColor clBlack = Rgb(0, 0, 0);
constexpr TColor clMaroon = Rgb(128, 0, 0);
constexpr TColor clGreen = Rgb(0, 128, 0);
constexpr TColor clNavy = Rgb(0, 0, 128);
constexpr TColor clGray = Rgb(128, 128, 128);
constexpr TColor clFuchsia = Rgb(255, 0, 255);
constexpr TColor clWhite = Rgb(255, 255, 255);
constexpr TColor clSilver = Rgb(192, 192, 192);
constexpr TColor clRed = Rgb(255, 0, 0);
constexpr TColor clLime = Rgb(0, 255, 0);
constexpr TColor clYellow = Rgb(255, 255, 0);
constexpr TColor clBlue = Rgb(0, 0, 255);
constexpr TColor clAqua = Rgb(0, 255, 255);
constexpr TColor clOlive = Rgb(128, 128, 0);
constexpr TColor clPurple = Rgb(128, 0, 128);
constexpr TColor clTeal = Rgb(0, 128, 128);

// The system colours the layouts refer to, fixed to the classic desktop scheme so that every
// machine shows the pages alike.
constexpr TColor clScrollBar = Rgb(200, 200, 200);
constexpr TColor clWindow = Rgb(255, 255, 255);
constexpr TColor clWindowText = Rgb(0, 0, 0);
constexpr TColor clBtnFace = Rgb(240, 240, 240);
// What reading a pixel outside the page gives.
constexpr TColor clNone = 0xFFFFFFFFu;

inline QColor toQColor(TColor c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

// The canvas stores pixels as QImage::Format_RGB32 values (0xffRRGGBB).
constexpr std::uint32_t toPixel(TColor c)
{
    return 0xFF000000u | (std::uint32_t(redOf(c)) << 16) | (std::uint32_t(greenOf(c)) << 8) | std::uint32_t(blueOf(c));
}
constexpr TColor fromPixel(std::uint32_t p) { return Rgb(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)); }
