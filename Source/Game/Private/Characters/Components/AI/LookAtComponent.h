#pragma once

// ULookAtComponent: turns a character's head towards a target; when the body has to turn too, it
// hands the body rotation to whoever listens (the locomotion component turns in place) and waits
// until it is told to look again.

#include "CoreMinimal.h"
#include "Characters/Components/AI/RotAnimDescription.h"
#include "Characters/Components/AI/RotationInPlaceBehavior.h"
#include "Characters/Components/GameplaySystemControlScheme.h"
#include "Components/ActorComponent.h"

#include "LookAtComponent.generated.h"

class AActor;
class ULookAtComponent;

DECLARE_MULTICAST_DELEGATE_TwoParams(FOnExternalRotationHandle, ULookAtComponent* /*LookAtComponent*/, FRotator /*NewActorRotation*/);

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class ULookAtComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	ULookAtComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "LookAt")
	void LookAt(AActor* Target);

	UFUNCTION(BlueprintCallable, Category = "LookAt")
	void StopLookAt();

	// A target is set and look-at is enabled.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "LookAt")
	bool IsLookingAtSomething() const;

	// Look-at pauses (keeping its target) and the body rotation NewActorRotation (relative yaw)
	// is handed over to the listeners.
	void StartExternalRotationHandle(const FRotator& NewActorRotation);

	// Looks again, with the target it had.
	UFUNCTION(BlueprintCallable, Category = "LookAt")
	void EnableLookAt();

	// Back to the default look: the target is let go (the look turns back at once; no blend is
	// modelled).
	UFUNCTION(BlueprintCallable, Category = "LookAt")
	void ResetLookAt(bool bUseInterpolation);

	// Aim exactly at the target from the next look-at on (a new target was chosen).
	void SetLookAtPrecise(bool bPrecise) { bLookAtPrecise = bPrecise; }
	bool IsLookAtPrecise() const { return bLookAtPrecise; }

	// Where the eyes look relative to the owner's rotation.
	virtual FRotator GetCurrentAimOffset() const;

	// Where the eyes are: the mesh socket EyesSocketName of the owner's main mesh, else the owner's
	// location. Script may replace it.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, BlueprintPure, Category = "LookAt")
	FVector GetEyePoint() const;

	// Where the eyes look now: towards the target while looking at one, else along the owner.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "LookAt")
	FRotator GetLookingRotation() const;

	// The socket of the main mesh others aim at when they aim at this pawn.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt")
	FName LookAtMeSocket;

	// The socket of the main mesh the eyes are at.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt")
	FName EyesSocketName;

	// True while a rotate-in-place animation plays.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "LookAt")
	bool bDuringRotInPlaceAnim = false;

	// The body may be rotated towards the target.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt")
	bool bAllowActorRotation = false;

	// While moving, the body keeps turning towards the target (with bAllowActorRotation).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt")
	bool bFocusOnTargetWhenMoving = true;

	// Look-at requests of this scheme (or of NotDefined) reach the component.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt")
	EGameplaySystemControlScheme LookAtControlScheme = EGameplaySystemControlScheme::NotDefined;

	FOnExternalRotationHandle OnExternalRotationHandle;

	// How the body turns when the target leaves the head's range.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt")
	ERotationInPlaceBehavior RotationInPlaceBehavior = ERotationInPlaceBehavior::Default;

	// A single look-at request aims precisely.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt")
	bool bSingleLookAtPrecision = false;

	// Rotate-in-place montages by angle.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt")
	TArray<FRotAnimDescription> Rotations;

	// Turn-and-start montages by angle.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LookAt")
	TArray<FRotAnimDescription> StartAnimsWithRotation;

	// ---- Requests of the AI's look-at control ----

	// Looks at a world location (bSingleLookAt: one look, then the component lets go).
	virtual void LookAtLocation(const FVector& Location, bool bSingleLookAt);
	virtual void LookAtTargetActor(AActor* Target) { LookAt(Target); }
	virtual void LookAtWithoutOffset(const FVector& Point);
	void ResetLookAtLocation(const FVector& Location);
	// The yaw and pitch of Location relative to the owner's rotation, degrees.
	FRotator ConvertLocationToAimOffset(const FVector& Location) const;
	// The body may turn in place towards that offset (a rotate-in-place montage or actor rotation).
	virtual bool CanRotateInPlace(const FRotator& Offset) const;

	AActor* GetLookAtTarget() const { return LookAtTarget.Get(); }
	const FVector& GetLookAtLocation() const { return LookAtLocationPoint; }
	bool IsLookingAtLocation() const { return bLookingAtLocation; }

	// The look-at stops (forced by the AI) until released; root-motion turns are blocked.
	bool bLookAtStopForced = false;
	bool bRootMotionTurnsBlocked = false;
	// The head's yaw range, degrees, when set.
	bool bHasYawRange = false;
	float MinYaw = 0.f;
	float MaxYaw = 0.f;

private:
	TWeakObjectPtr<AActor> LookAtTarget;
	FVector LookAtLocationPoint = FVector::ZeroVector;
	bool bLookingAtLocation = false;
	bool bLookAtEnabled = true;
	bool bLookAtPrecise = false;

public:
	// The socket the aim is measured from; a weapon holder may override it when shooting starts.
	FName LookFromSocket;
};
