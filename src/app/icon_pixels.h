#pragma once

#include <QtGlobal>
#include <array>

// The program's icon drawing (packaging/tarvell.svg, which the desktop entry
// uses) rendered at build time at the sizes the window system is given, as
// premultiplied ARGB pixels row by row. Made from them, the icon needs
// neither the SVG module nor an image plugin at start-up.
struct IconPixels
{
    static constexpr std::array<int, 4> Sizes{16, 32, 64, 128};

    struct Image
    {
        int size;
        const quint32 *argb;
    };
    static const Image Images[Sizes.size()];
};
