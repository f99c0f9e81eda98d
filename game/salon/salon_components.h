#pragma once
// Registers every game component under its class name, so scene and prefab files can name
// them and the state dump can show them. Safe to call more than once.
namespace salon {

void RegisterSalonComponents();

}  // namespace salon
