#pragma once

// What the weapon holder tests put in the world: a character whose body plays real montages and
// whose movement can sprint, weapons whose equip and unequip montages have known lengths, a rifle
// that fires one round per tenth of a second, a grenade that notes its explosions, and a listener
// that writes the holder's events down with the world time.

#include "CoreMinimal.h"
#include "Characters/Components/WeaponComponent.h"
#include "GameFramework/Character.h"
#include "UObject/Object.h"
#include "Weapons/Projectiles/Grenade.h"
#include "Weapons/Firearms/Rifle.h"
#include "Weapons/Weapon.h"

#include "WeaponHolderTestTypes.generated.h"

class UAnimMontage;
class UGameplayActivationComponent;

namespace WeaponHolderTest
{
// Montage lengths, seconds.
constexpr float RifleEquip = 0.5f;
constexpr float RifleUnequip = 0.3f;
constexpr float PistolEquip = 0.4f;
constexpr float PistolUnequip = 0.2f;
constexpr float GrenadeThrow = 1.0f;
constexpr float GrenadeFuse = 2.0f;
constexpr float ShotInterval = 0.1f;

// A montage of Seconds on a sequence of the same length, kept alive for the whole test program.
UAnimMontage* Montage(const TCHAR* Name, float Seconds);
}

// A character with a holder (no start weapons), a player movement that can sprint, an activation
// component and a body mesh with an anim instance, so montages really play.
UCLASS()
class AHolderTestPawn : public ACharacter
{
	GENERATED_BODY()

public:
	AHolderTestPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;

	UPROPERTY()
	TObjectPtr<UWeaponComponent> Weapons;

	UPROPERTY()
	TObjectPtr<UGameplayActivationComponent> Activation;
};

// The placeholder: no montages, so its transitions take no time.
UCLASS()
class AHolderTestPlaceholder : public AWeapon
{
	GENERATED_BODY()

public:
	AHolderTestPlaceholder(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Destroyed() override;

	// Destroyed() calls across the program.
	static int32 DestroyedCount;
};

// A holder whose placeholder is its start weapon too: one actor in both roles.
UCLASS()
class UHolderSharedPlaceholderComponent : public UWeaponComponent
{
	GENERATED_BODY()

public:
	UHolderSharedPlaceholderComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AHolderSharedPlaceholderPawn : public AHolderTestPawn
{
	GENERATED_BODY()

public:
	AHolderSharedPlaceholderPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// The test character with the player's holder.
UCLASS()
class AHolderTestPlayerPawn : public AHolderTestPawn
{
	GENERATED_BODY()

public:
	AHolderTestPlayerPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A holder that starts with the test rifle and a placeholder of its own, and gives the rifle its
// shot optimisation settings.
UCLASS()
class UHolderStartsArmedComponent : public UWeaponComponent
{
	GENERATED_BODY()

public:
	UHolderStartsArmedComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AHolderStartsArmedPawn : public AHolderTestPawn
{
	GENERATED_BODY()

public:
	AHolderStartsArmedPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A side arm: equips in 0.4 s, puts away in 0.2 s.
UCLASS()
class AHolderTestPistol : public AWeapon
{
	GENERATED_BODY()

public:
	AHolderTestPistol(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The montages are set per instance (an archetype's values would overwrite the constructor's).
	void PostInitializeComponents() override;
};

// Another side arm with the pistol's montages.
UCLASS()
class AHolderTestKnife : public AHolderTestPistol
{
	GENERATED_BODY()

public:
	AHolderTestKnife(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A rifle that equips in 0.5 s and puts away in 0.3 s. Once started it fires a round on its next
// tick and one every ShotInterval; a round fired with the stop-after-this-shot flag ends the
// sequence.
UCLASS()
class AHolderTestRifle : public ARifle
{
	GENERATED_BODY()

public:
	AHolderTestRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;
	FRifleParameters& GetWeaponConfig() override { return Config; }
	const FRifleParameters& GetWeaponConfig() const override { return Config; }
	void StartShooting_Implementation() override;
	void StopShooting_Implementation(bool bImmediately) override;
	void Tick(float DeltaSeconds) override;

	FRifleParameters Config;
	int32 Shots = 0;
	float SinceShot = 0.f;

private:
	void Fire();
};

// A grenade with a sphere to fly on; notes each explosion with its time and place.
UCLASS()
class AHolderTestGrenade : public AGrenade
{
	GENERATED_BODY()

public:
	AHolderTestGrenade(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Explode() override;

	// Across every grenade of the class (a grenade may be gone once it exploded).
	static int32 Explosions;
	static double ExplodedAt;
	static FVector ExplodedWhere;
};

// Writes "equipped X", "unequipped X", "start using", "stop using", "aim begin", "aim end" and
// "grenade thrown" with the world time.
UCLASS()
class UHolderEventLog : public UObject
{
	GENERATED_BODY()

public:
	void Listen(UWeaponComponent* Holder);

	UFUNCTION()
	void OnEquipped(UWeaponComponent* Holder, AWeapon* Weapon);

	UFUNCTION()
	void OnUnequipped(UWeaponComponent* Holder, AWeapon* Weapon);

	UFUNCTION()
	void OnStartUsing();

	UFUNCTION()
	void OnGrenadeThrown(AActor* Thrower);

	void Note(const FString& What);
	void NoteWhat(FString What) { Note(What); }

	// The entries without their times, joined with ", ".
	FString Joined() const;

	struct FEntry
	{
		FString What;
		double Time = 0.0;
	};
	TArray<FEntry> Entries;
	TWeakObjectPtr<UWorld> World;
};
