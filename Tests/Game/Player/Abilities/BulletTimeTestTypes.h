#pragma once

// What the bullet-time suite builds its world from: the game's mode with a player whose
// slow-motion component has known curves (the world slows to half over a second, the player keeps
// twice that, the audio pitch falls to a half), an enemy with AI health that the AI controller
// possesses, and the ability and component with their settings opened to the tests.

#include "CoreMinimal.h"
#include "Characters/AICharacter.h"
#include "Core/Framework/MyGameMode.h"
#include "Player/Abilities/GameplayAbilitySlomo.h"
#include "Player/FPPCharacter.h"
#include "Player/Abilities/SlomoModeComponent.h"
#include "Weapons/Weapon.h"

#include "BulletTimeTestTypes.generated.h"

class UAiHealthComponent;
class UAttributeSetBase;

UCLASS()
class ABulletTimeTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	ABulletTimeTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class UBulletTimeTestSlomoComponent : public USlomoModeComponent
{
	GENERATED_BODY()

public:
	using USlomoModeComponent::AmountValueToConsumeWhenActivated;
	using USlomoModeComponent::CooldownSeconds;
	using USlomoModeComponent::CurrentSlomoValue;
	using USlomoModeComponent::CustomDilationTimeForOwner;
	using USlomoModeComponent::GlobalAudioPitchChangeBlendCurve;
	using USlomoModeComponent::PostProcessEnter;
	using USlomoModeComponent::PostProcessEnterBlendCurve;
	using USlomoModeComponent::PostProcessExit;
	using USlomoModeComponent::PostProcessExitBlendCurve;
	using USlomoModeComponent::SlomoBlendCurve;
};

UCLASS()
class ABulletTimeTestPlaceholder : public AWeapon
{
	GENERATED_BODY()
};

// The player with an attribute set and the test slow-motion component; the curves are given
// before begin play, where the component reads their ranges.
UCLASS()
class ABulletTimeTestPlayer : public AFPPCharacter
{
	GENERATED_BODY()

public:
	ABulletTimeTestPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;

	UBulletTimeTestSlomoComponent* GetTestSlomo() const { return Cast<UBulletTimeTestSlomoComponent>(SlomoModeComponent.Get()); }

	UPROPERTY()
	TObjectPtr<UAttributeSetBase> Attributes;
};

UCLASS()
class ABulletTimeTestEnemy : public AAICharacter
{
	GENERATED_BODY()

public:
	ABulletTimeTestEnemy(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAiHealthComponent> HealthComponent;
};

UCLASS()
class UBulletTimeTestAbility : public UGameplayAbilitySlomo
{
	GENERATED_BODY()

public:
	using UGameplayAbilitySlomo::ActivationFailedSound;
	using UGameplayAbilitySlomo::OpacityChangeAtSlomoEnd;
	using UGameplayAbilitySlomo::OpacityChangeAtSlomoStart;
	using UGameplayAbilitySlomo::PostProcessEffectInstance;
	using UGameplayAbilitySlomo::PostProcessMaterialOpacityParameterName;
	using UGameplayAbilitySlomo::PostProcessSlomoMaterial;
	using UGameplayAbilitySlomo::ResourceFullSound;
	using UGameplayAbilitySlomo::SlomoOpacityChangeAtEndDuration;
	using UGameplayAbilitySlomo::SlomoOpacityChangeAtStartDuration;
	using UGameplayAbilitySlomo::SlomoRegainAfterKillPercentage;
};
