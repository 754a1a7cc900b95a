#include "Recog_/RecognizeCommand.h"

#include "LoadSkin/CurrentSkin.h"
#include "LoadSkin/DrawnSkin.h"
#include "LoadSkin/SkinFile.h"
#include "Recog_/LevelRecognition.h"
#include "Recog_/PictureFile.h"
#include "Recog_/RecogState.h"
#include "Recog_/ReferenceTiles.h"

#include <QDir>

#include <ostream>
#include <vector>

namespace lodrin {

namespace {

// The reference tiles of the built-in skin, the drawn skin and each readable skin file.
std::vector<std::vector<ReferenceTile>> EverySkinsReferences(const std::string& skinsFolder) {
    std::vector<std::vector<ReferenceTile>> sets;
    const TCurrentSkin builtIn;
    sets.push_back(SkinReferenceTiles(builtIn.Strip(), builtIn.Tiles()));
    SkinTiles drawn;
    BuildDrawnSkin(drawn);
    SkinStrip drawnStrip;
    RewriteSkinStrip(drawn, drawnStrip);
    sets.push_back(SkinReferenceTiles(drawnStrip, drawn));
    const QDir folder(QString::fromStdString(skinsFolder));
    if (skinsFolder.empty() || !folder.exists()) {
        return sets;
    }
    for (const QString& name : folder.entryList({QStringLiteral("*.bmp")}, QDir::Files)) {
        SkinTiles tiles;
        if (LoadSkinFile(folder.filePath(name).toStdString(), tiles)) {
            SkinStrip strip;
            RewriteSkinStrip(tiles, strip);
            sets.push_back(SkinReferenceTiles(strip, tiles));
        }
    }
    return sets;
}

} // namespace

int RunRecognizeCommand(const std::string& path, const std::string& skinsFolder, std::ostream& out,
                        std::ostream& err, const TextTranslator& translate) {
    const PictureLoadResult loaded = LoadPictureFile(path);
    if (!loaded.Ok()) {
        err << "LodrinEditor: " << path << ": " << Translated(translate, loaded.Message()) << "\n";
        return 1;
    }
    const LevelRecognition level =
        RecognizeLevel(loaded.Picture, EverySkinsReferences(skinsFolder));
    if (!level.Ok()) {
        err << "LodrinEditor: " << path << ": " << Translated(translate, level.Problem) << "\n";
        return 1;
    }
    out << level.Xsb;
    if (level.CountsDiffer) {
        err << "LodrinEditor: " << path << ": " << Translated(translate, UnequalCountsNotice)
            << "\n";
    }
    return 0;
}

} // namespace lodrin
