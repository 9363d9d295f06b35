#pragma once

// Whether a text shows in a font: the font-set-up checks count the missing-glyph boxes.

#include <QFont>
#include <QGlyphRun>
#include <QString>
#include <QTextLayout>

// How many characters of `text` come out as the missing-glyph box in `font`, its fallbacks included.
inline int missingGlyphs(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (quint32 glyph : run.glyphIndexes())
            missing += glyph == 0;
    }
    return missing;
}
