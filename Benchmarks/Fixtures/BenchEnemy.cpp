/*
 * Adds the weapon class in the constructor, so the list is filled before begin play.
 */
#include "BenchEnemy.h"
#include "Items/Weapon.h"

ABenchEnemy::ABenchEnemy()
{
	WeaponClass.Add(AWeapon::StaticClass());
}
