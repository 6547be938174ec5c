#pragma once

// APlayerMeleeWeapon: the player's melee weapon (fists, knife), whose swing hits along the
// player's aim: a line trace and a sphere sweep over the reach, point damage, a hit effect, a
// camera shake and a push on what was struck.

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "Weapons/Melee/MeleeWeapon.h"

#include "PlayerMeleeWeapon.generated.h"

class UCameraShakeBase;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnMeleeeDamageDealed);

UCLASS(Blueprintable)
class APlayerMeleeWeapon : public AMeleeWeapon
{
	GENERATED_BODY()

public:
	APlayerMeleeWeapon(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Radius of the sweep along the swing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	float DamageRadius = 50.f;

	// A blow struck a living target.
	UPROPERTY(BlueprintAssignable, Category = "Melee")
	FOnMeleeeDamageDealed OnMeleeeDamageDealed;

	// Played on the player's camera by a blow that connects.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	TSubclassOf<UCameraShakeBase> CameraShake;

	// Per axis, the push along the reversed impact normal given to what was struck.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	FVector DamageImpulse = FVector::ZeroVector;

	// The player's swing. Each actor is damaged once however many of its meshes the sweep
	// touches, and an ally the player may not hurt is never damaged.
	void MeleeHitTrace() override;
};
