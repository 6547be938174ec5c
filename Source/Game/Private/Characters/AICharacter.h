#pragma once

// AAICharacter: the base of every character an AI controller drives. Beside the base character it
// carries the pawn's AI data (the AI component), smooth movement and fight-area membership, the
// grenade-throw hooks, a switch that holsters or draws all its weapons, eye-height targeting and a
// view taken from its main look-at component, the radial-damage notification, and a debug set-up
// that lets the player drive it.

#include "CoreMinimal.h"
#include "AI/Perception/AICloseSourceInterface.h"
#include "Animation/AnimTypes.h"
#include "Characters/BaseCharacter.h"
#include "Engine/DamageEvents.h"
#include "HUD/CursorColorInfluencer.h"
#include "Perception/AISightTargetInterface.h"
#include "Player/DetectiveMode/DetectiveModeInterface.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AICharacter.generated.h"

class ABaseAIController;
class UAIComponent;
class UAiHealthComponent;
class UCameraComponent;
class UFightAreaUserComponent;
class ULookAtComponent;
class UPlayerControlComponent;
class USmoothMovementComponent;
class UWeaponComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnRadialDamageRecieved, const FRadialDamageEvent&, RadialDamageEvent);

UCLASS(Blueprintable)
class AAICharacter : public ABaseCharacter, public IDetectiveModeInterface, public IAISightTargetInterface, public IAICloseSourceInterface,
	public ICursorColorInfluencer
{
	GENERATED_BODY()

public:
	AAICharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Grenades ----

	// Rotation and speed of a throw from the socket to the target: aimed straight at it, 10
	// degrees higher, with no speed of its own. Blueprints may aim otherwise.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "AI|Grenade")
	void GetGrenadeParameters(const FVector& SocketLocation, const FVector& TargetLocation, FRotator& Rotation, float& InitSpeed) const;

	// ---- View ----

	// The look-at component that drives the view: the first that may turn the body.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI")
	virtual ULookAtComponent* GetMainLookAtComponent() const;

	// The controller's grenade-throw control throws now.
	UFUNCTION(BlueprintCallable, Category = "AI|Grenade")
	virtual void ThrowGrenade();

	// Where the next throw goes; the zero vector means the current target.
	UFUNCTION(BlueprintCallable, Category = "AI|Grenade")
	virtual void SetThrowGrenadeLocation(const FVector& Location);

	// Every weapon component of the pawn draws (Equip) or holsters (Unequip) its weapon.
	UFUNCTION(BlueprintCallable, Category = "AI")
	virtual void EquipWeapon();

	UFUNCTION(BlueprintCallable, Category = "AI")
	virtual void UnequipWeapon();

	// The AI health component of the pawn; callers ask it whether the pawn is alive.
	virtual UAiHealthComponent* GetAiHealthComponent() const;

	// While true the AI movement leaves the actor's rotation alone: a turn in place or root motion plays.
	virtual bool ShouldUseAimOffset() const;

	// All weapon components of the pawn (child actors not included).
	virtual TArray<UWeaponComponent*> GetWeaponComponents() const;

	// ---- Blueprint helpers ----

	// The AI component's cached controller.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI")
	ABaseAIController* GetBaseAiController() const;

	// The mesh's root-motion mode, with the update rate and movement steps that suit it.
	UFUNCTION(BlueprintCallable, Category = "AI")
	void SetRootMotionMode(ERootMotionMode::Type RootMotionMode);

	// The battle music of the player follows this pawn, when it is on the player's side.
	void HandleBattleMusic(bool bOn);

	// ---- Overrides ----

	void GetThrowStartParameters(FVector& OutLocation, FRotator& OutRotation, FVector& OutVelocity, int32& OutSpeed) const override;
	void PostInitializeComponents() override;
	void PossessedBy(AController* NewController) override;
	void UnPossessed() override;
	void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;
	FVector GetTargetLocation(AActor* RequestedBy = nullptr) const override;
	FRotator GetViewRotation() const override;
	FVector GetPawnViewLocation() const override;

	bool CanBeSeenFrom(const FVector& ObserverLocation, FVector& OutSeenLocation, int32& NumberOfLoSChecksPerformed, float& OutSightStrength,
		const AActor* IgnoreActor = nullptr, const bool* bWasVisible = nullptr, int32* UserData = nullptr) const override;
	using IAISightTargetInterface::CanBeSeenFrom;
	bool CanBeSensedAsClose(const FVector& ListenerLocation) const override;

	// ---- Components and settings ----

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAIComponent> AIComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<USmoothMovementComponent> SmoothMovementComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UFightAreaUserComponent> FightAreaUserComponent;

	// The socket of the main mesh a grenade leaves from.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "AI|Grenade")
	FName GrenadeSocketName;

	// The grenade the weapon component throws (an AGrenade class).
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "AI|Grenade")
	TSubclassOf<AActor> GrenadeToSpawnClass;

	// Every radial event, told before the engine handles its damage.
	UPROPERTY(BlueprintAssignable, Category = "Damage")
	FOnRadialDamageRecieved OnRadialDamageRecieved;

	// The current throw target; the zero vector means unset.
	mutable FVector ThrowGrenadeLocation = FVector::ZeroVector;

	UPlayerControlComponent* GetPlayerControlComponent() const { return PlayerControlComponent; }
	UCameraComponent* GetPlayerDriveCamera() const { return CameraComponent; }

protected:
	float InternalTakeRadialDamage(float Damage, const FRadialDamageEvent& RadialDamageEvent, AController* EventInstigator, AActor* DamageCauser) override;

	// Filled after the components are initialised.
	TWeakObjectPtr<ULookAtComponent> MainLookAtComponent;

private:
	// The throw's rotation and speed towards the throw location (else the current target).
	void GetThrowRotationAndSpeed(const FVector& SocketLocation, FRotator& OutRotation, float& OutSpeed) const;

	// Made when a player first drives the pawn.
	UPROPERTY(Instanced)
	TObjectPtr<UPlayerControlComponent> PlayerControlComponent;

	UPROPERTY(Instanced)
	TObjectPtr<UCameraComponent> CameraComponent;
};
