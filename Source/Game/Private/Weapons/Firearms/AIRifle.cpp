#include "Weapons/Firearms/AIRifle.h"

#include "Core/Framework/MyGameState.h"
#include "Weapons/Firearms/RifleConfigLookup.h"

namespace AIRiflePrivate
{
// The pause between bursts when the difficulty has no entry of its own, seconds.
constexpr float DefaultIdleTime = 2.f;
}

AAIRifle::AAIRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AAIRifle::SetWeaponConfig()
{
	if (const UDataTableStore* Store = RifleConfigLookup::FindStore(this))
	{
		// The generic row has no AI part: the AI defaults, with no difficulty entries.
		RifleConfigLookup::FindRow(this, Store->AIRifleSettings.Get(), Store->WeaponSettings.Get(), TEXT("AAIRifle::SetWeaponConfig"), AIWeaponConfig,
			[](FAIRifleParameters&) {});
	}
	if (AIWeaponConfig.ShootingTypeEnum == EShootingType::VE_BurstTime)
	{
		const FAIDifficultyParameters* Entry = AIWeaponConfig.AIDifficultySettings.Find(AMyGameState::GetDifficultyLevel());
		IdleTime = Entry ? FMath::FRandRange(Entry->AIMinIdleTime, Entry->AIMaxIdleTime) : AIRiflePrivate::DefaultIdleTime;
	}
	Super::SetWeaponConfig();
}
