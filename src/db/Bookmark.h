#pragma once

#include <QtGlobal>

// Marks one record of a record set; valid in the set it came from and in its clones.
struct Bookmark {
    qint64 key = -1;

    bool isValid() const { return key >= 0; }
    bool operator==(const Bookmark &) const = default;
};
