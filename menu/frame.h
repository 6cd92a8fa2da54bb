// The per-frame upkeep of every open menu: the status text, and a hold while
// the player is dead or under arrest, during which the menu neither draws
// nor reads keys.
#pragma once

void frameTick();
