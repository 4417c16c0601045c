#pragma once
// A place and size in twips (1/1440 inch), as window designs give them.
struct TwipsRect {
    int left, top, width, height;
};
