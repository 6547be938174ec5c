#pragma once

// ASnapHelper: a level-placed spot that takes one AI character out of what it does, glides it at
// constant speed onto the helper's location and rotation and holds it there for a staged animation
// (start montage in, end montage out), then gives it its state back. Triggered by the character's
// overlap or by SnapIn and SnapOut from a blueprint. The character is moved by differences, so
// anything else that moves it keeps its effect.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Actor.h"
#include "Player/SnapOutAfter.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "SnapHelper.generated.h"

class ACharacter;
class UAnimMontage;
class UCapsuleComponent;
class UPrimitiveComponent;
class USkeletalMeshComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnSnapHelperEvent);

UCLASS(Blueprintable)
class ASnapHelper : public AActor
{
	GENERATED_BODY()

public:
	ASnapHelper(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// No collision of its own; a blueprint gives it an overlapping profile for the overlap trigger.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Snap")
	TObjectPtr<UCapsuleComponent> CapsuleComponent;

	// Placement preview of the character, gone at begin play.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Snap")
	TObjectPtr<USkeletalMeshComponent> Mesh;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Snap")
	TWeakObjectPtr<ACharacter> CharacterReference;

	// Snap in when that character overlaps the capsule.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Snap")
	bool bShouldSnapOnOverlap = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Snap")
	ESnapOutAfter SnapOutCondition = ESnapOutAfter::OnlyEvent;

	// Play StartMontage when the move has arrived instead of at once.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Snap")
	bool bPlayStartMontageAfterSnap = false;

	// Stop the character's AI activity while snapped.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Snap")
	bool bShouldStopEverything = true;

	// No gravity and a custom movement mode while snapped.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Snap")
	bool bDisableGravity = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Snap")
	bool bInterruptStartMontageWhenEndMontagePlays = true;

	// The character's capsule takes AnimCollisionProfileName while snapped.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Snap")
	bool bManipulateCollisions = true;

	// Units per second.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Snap")
	float InterpSpeedLocation = 100.0f;

	// Degrees per second, per axis.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Snap")
	float InterpSpeedRotation = 100.0f;

	// Between snap-in and snap-out.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Snap")
	bool bIsSnappedIn = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Snap")
	TObjectPtr<UAnimMontage> StartMontage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Snap")
	TObjectPtr<UAnimMontage> EndMontage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Snap")
	FName AnimCollisionProfileName;

	UPROPERTY(BlueprintAssignable, Category = "Snap")
	FOnSnapHelperEvent OnSnapInFinished;

	UPROPERTY(BlueprintAssignable, Category = "Snap")
	FOnSnapHelperEvent OnSnapOutFinished;

	UPROPERTY(BlueprintAssignable, Category = "Snap")
	FOnSnapHelperEvent OnStartMontageFinished;

	UPROPERTY(BlueprintAssignable, Category = "Snap")
	FOnSnapHelperEvent OnEndMontageFinished;

	UFUNCTION(BlueprintCallable, Category = "Snap")
	void SnapIn();

	// Stops a running move where it is; with an end montage the release waits for its end.
	UFUNCTION(BlueprintCallable, Category = "Snap")
	void SnapOut();

	// Gives the character its state back.
	UFUNCTION(BlueprintCallable, Category = "Snap")
	void ActualSnapOut();

	UFUNCTION()
	void SnapInFinished();

	UFUNCTION()
	void StartMontageFinished();

	UFUNCTION()
	void EndMontageFinished();

	UFUNCTION(BlueprintCallable, Category = "Snap")
	void RevertCollision();

	UFUNCTION()
	void OnComponentBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	// While snapped with gravity off the character never starts to fall.
	UFUNCTION()
	void SetCustomMovementMode(ACharacter* Character, EMovementMode PrevMovementMode, uint8 PreviousCustomMode);

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void Tick(float DeltaTime) override;
	void PostInitializeComponents() override;

	bool IsSnapInRunning() const { return bSnapInRunning; }

private:
	// One frame of the move; switches the tick off once it has arrived.
	void UpdateSnapIn(float DeltaTime);
	// Plays StartMontage and broadcasts OnStartMontageFinished after its length.
	void PlayStartMontage(FTimerHandle& Timer);

	bool bSavedUseAttachParentBound = false;
	FName SavedCollisionProfileName;
	bool bSnapInRunning = false;
	float SavedGravityScale = 1.0f;
	FRotator SnapRotation = FRotator::ZeroRotator;
	FVector SnapLocation = FVector::ZeroVector;
	EStance SavedStance = EStance::DEFAULT;
	TEnumAsByte<EMovementMode> SavedMovementMode = MOVE_Walking;
	FTimerHandle StartMontageTimer;
	FTimerHandle EndMontageTimer;
	FTimerHandle StartMontageAfterSnapTimer;
};
