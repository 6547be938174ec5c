/*
 * Fills a chip's data in one call and scales its Boost by a skill share read from the attributes
 * cached at begin play.
 */
#include "Weapons/Inventory/ChipItem.h"

#include "Core/Library/GlobalFunctionLibrary.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/FPPCharacter.h"

AChipItem::AChipItem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AChipItem::BeginPlay()
{
	Super::BeginPlay();
	// Held weakly, so the chip does not keep the attributes alive; GetBoostValue checks the
	// pointer on each call.
	CachedAttributeSet = UGlobalFunctionLibrary::GetAttributeSetBase(UGlobalFunctionLibrary::GetFPPCharacter(this));
}

void AChipItem::SpecifyChipData(EChipConnectionType NewConnectionType, int32 BoostValue, int32 NewRotationOffset, int32 NewChipTier)
{
	ConnectionType = NewConnectionType;
	Boost = BoostValue;
	RotationOffset = NewRotationOffset;
	ChipTier = NewChipTier;
}

float AChipItem::GetBoostValue() const
{
	const UAttributeSetBase* Attributes = CachedAttributeSet.Get();
	if (!Attributes)
	{
		return float(Boost);
	}
	// Boost 20 with a bonus of 0.25 gives 20 + 5 = 25.
	return float(Boost) + float(Boost) * Attributes->GetSkillBonusTechExp();
}
