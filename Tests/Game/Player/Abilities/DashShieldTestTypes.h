#pragma once

// What the dash and shield suite builds its world from: the game's mode with a player whose weapon
// holder has a placeholder weapon, boxes for floors and ledges, the three shakes the dash starts,
// an overlay widget for the shield, and test subclasses of both abilities that let a test shape
// the definition (tags, cooldown) of a class it makes.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Camera/CameraShakeBase.h"
#include "Components/BoxComponent.h"
#include "Core/Framework/MyGameMode.h"
#include "Player/Abilities/GameplayAbilityDash.h"
#include "Player/Abilities/GameplayAbilityShield.h"
#include "Player/FPPCharacter.h"
#include "Weapons/Weapon.h"

#include "DashShieldTestTypes.generated.h"

UCLASS()
class ADashShieldTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	ADashShieldTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class ADashShieldTestPlaceholder : public AWeapon
{
	GENERATED_BODY()
};

UCLASS()
class ADashShieldTestPlayer : public AFPPCharacter
{
	GENERATED_BODY()

public:
	ADashShieldTestPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class ADashShieldTestBlock : public AActor
{
	GENERATED_BODY()

public:
	ADashShieldTestBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

UCLASS()
class UDashShieldTestChargeShake : public UCameraShakeBase
{
	GENERATED_BODY()
};

UCLASS()
class UDashShieldTestReleaseShake : public UCameraShakeBase
{
	GENERATED_BODY()
};

UCLASS()
class UDashShieldTestLandShake : public UCameraShakeBase
{
	GENERATED_BODY()
};

UCLASS()
class UDashShieldTestOverlay : public UUserWidget
{
	GENERATED_BODY()
};

UCLASS()
class UDashShieldTestDash : public UGameplayAbilityDash
{
	GENERATED_BODY()

public:
	using UGameplayAbility::AbilityTags;
	using UGameplayAbility::CooldownGameplayEffectClass;
	using UMyGameplayAbility::AbilityInputId;
};

UCLASS()
class UDashShieldTestShield : public UGameplayAbilityShield
{
	GENERATED_BODY()

public:
	using UGameplayAbility::CooldownGameplayEffectClass;
	using UMyGameplayAbility::AbilityInputId;
};
