#include "Player/GameplayAbilityArmorRicochet.h"

namespace GameplayAbilityArmorRicochetPrivate
{
FRicochetRegistry MakeRegistry()
{
	FRicochetRegistry Registry;
	Registry.Reserve(16);
	return Registry;
}
}

FRicochetRegistry& UGameplayAbilityArmorRicochet::GetRicochetRegistry()
{
	static FRicochetRegistry Registry = GameplayAbilityArmorRicochetPrivate::MakeRegistry();
	return Registry;
}
