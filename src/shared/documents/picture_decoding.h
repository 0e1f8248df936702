#pragma once

#include <QByteArray>
#include <QImage>

namespace velmora {

// A downloaded picture, decoded in the format its bytes are in, whatever type it was sent as.
struct DecodedPicture {
    enum class Outcome {
        Decoded,
        // No picture format the toolkit reads recognises the bytes, or they are a drawing
        // (SVG), which may pull in files of this machine and is not shown.
        NotAPicture,
        // Recognised, but the picture cannot be read: cut short, damaged, or too large.
        Unreadable,
    };

    Outcome outcome = Outcome::NotAPicture;
    QImage image;
};

DecodedPicture decodePicture(const QByteArray& bytes);

} // namespace velmora
