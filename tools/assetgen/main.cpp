// Writes the generated assets into the directory given as the only argument: the hair atlas,
// the customers with their haircut presets, the salon scene, particle effects, sounds and the
// tool models.
#include <cstdio>

#include "accessory_items.h"
#include "accessory_sounds.h"
#include "app_icon.h"
#include "asset_writer.h"
#include "blowdry_air.h"
#include "character_carousel_scene.h"
#include "character_voices.h"
#include "customer_builder.h"
#include "customers.h"
#include "engine/platform/engine_components.h"
#include "game/registry/game_components.h"
#include "grownups_panel.h"
#include "hair_atlas.h"
#include "haircut_styler.h"
#include "heat_and_spray_effects.h"
#include "interface_sounds.h"
#include "intro_scene.h"
#include "language_button.h"
#include "loader_scene.h"
#include "materials.h"
#include "music.h"
#include "parental_gate_assets.h"
#include "particle_effects.h"
#include "photo_wallpapers.h"
#include "salon_scene.h"
#include "shampoo_foam.h"
#include "shower_water.h"
#include "start_screen_scene.h"
#include "tool_models.h"
#include "tool_sounds.h"

int main(int argc, char** argv) {
    // argc counts the program's name too, so 2 means exactly one argument. Exit codes: 2 for wrong
    // usage, 1 when the writer reports a failure, 0 on success.
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen OUTPUT_DIR\n");
        return 2;
    }
    // Scene writers ask the registry which behaviours the game has.
    engine::RegisterEngineComponents();
    salon::RegisterGameComponents();
    // One writer is passed to every call below, so the file count and the status at the end cover
    // the whole run.
    assetgen::AssetWriter out(argv[1]);
    assetgen::WriteSharedMaterials(out);
    assetgen::WriteHairAtlas(out);
    for (const assetgen::CustomerLook& look : assetgen::Customers()) {
        // The order matters within a customer: WriteCustomer returns the strands it made, and
        // WriteHaircut needs them to build the presets for that same look.
        const auto strands = assetgen::WriteCustomer(look, out);
        assetgen::WriteHaircut(strands, look, out);
        assetgen::WriteCharacterVoice(look, out);
    }
    assetgen::WriteSalonScene(out);
    assetgen::WriteStartScreenScene(out);
    assetgen::WriteLoaderScene(out);
    assetgen::WriteIntroScene(out);
    assetgen::WriteParticleEffects(out);
    assetgen::WriteHeatAndSprayEffects(out);
    assetgen::WriteBlowdryEffects(out);
    assetgen::WriteShampooFoam(out);
    assetgen::WriteShowerWater(out);
    assetgen::WriteToolSounds(out);
    assetgen::WriteInterfaceSounds(out);
    assetgen::WriteAccessorySounds(out);
    assetgen::WriteMusic(out);
    assetgen::WritePhotoWallpapers(out);
    assetgen::WriteAccessoryItems(out);
    assetgen::WriteToolModels(out);
    // Writes the LanguagePreview scene as well as the button's picture, which is why no separate
    // call for that scene appears here.
    assetgen::WriteLanguageButton(out);
    assetgen::WriteParentalGateAssets(out);
    assetgen::WriteGrownupsAssets(out);
    assetgen::WriteCharacterCarouselScene(out);
    assetgen::WriteAppIcons(out);
    std::printf("assetgen: %d files in %s\n", out.filesWritten(), out.root().string().c_str());
    // The status is read once, after all the writers have run. A failure it reports does not stop
    // the later calls, and the summary line above is printed either way, so scripts should test
    // the exit code and not the text.
    return out.ok() ? 0 : 1;
}
