#pragma once

namespace salon {

/// The grown-ups' panel, its parts and the start screen's settings badge.
void RegisterGrownupsComponents();

}  // namespace salon
