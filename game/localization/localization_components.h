#pragma once

namespace salon {

/// Registers the localized texts and pictures and the language button.
void RegisterLocalizationComponents();

}  // namespace salon
