#pragma once

// ACharacter: a walking pawn with a capsule for collision, a skeletal mesh for looks and a
// character movement component. Jump, crouch and launch requests go through the movement.

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Pawn.h"
#include "UObject/ScriptDelegates.h"

#include "Character.generated.h"

class ACharacter;
class UAnimMontage;
class UCapsuleComponent;
class UCharacterMovementComponent;
class USkeletalMeshComponent;
struct FHitResult;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FMovementModeChangedSignature, ACharacter*, Character, EMovementMode, PrevMovementMode, uint8, PreviousCustomMode);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FLandedSignature, const FHitResult&, Hit);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FCharacterReachedApexSignature);

UCLASS(config = Game, Blueprintable)
class ACharacter : public APawn
{
	GENERATED_BODY()

public:
	ACharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Subobject names, for subclasses that replace a class (SetDefaultSubobjectClass).
	static FName MeshComponentName;
	static FName CharacterMovementComponentName;
	static FName CapsuleComponentName;

	void PostInitializeComponents() override;
	void Restart() override;
	void PawnClientRestart() override;
	UPawnMovementComponent* GetMovementComponent() const override;

	// ---- Components ----

	USkeletalMeshComponent* GetMesh() const { return Mesh; }
	UCharacterMovementComponent* GetCharacterMovement() const { return CharacterMovement; }
	UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }

	// ---- Root motion ----

	// The mesh plays a root-motion montage that moves this character.
	UFUNCTION(BlueprintCallable, Category = "Animation")
	bool IsPlayingRootMotion() const;

	// ---- Jump ----

	UFUNCTION(BlueprintCallable, Category = "Character")
	virtual void Jump();
	UFUNCTION(BlueprintCallable, Category = "Character")
	virtual void StopJumping();
	UFUNCTION(BlueprintCallable, Category = "Character")
	bool CanJump() const;
	// Whether the character may jump now (on the ground and not crouched, or within JumpMaxCount).
	virtual bool CanJumpInternal() const;
	// Runs a pending jump request.
	virtual void CheckJumpInput(float DeltaTime);
	virtual void ClearJumpInput(float DeltaTime);
	virtual void ResetJumpState();
	// A jump started (after the movement took it).
	virtual void OnJumped();
	UFUNCTION(BlueprintImplementableEvent, Category = "Character", meta = (DisplayName = "On Jumped"))
	void ReceiveOnJumped();
	// The fall reached its highest point (only while the movement's bNotifyApex is set).
	virtual void NotifyJumpApex();
	float GetJumpMaxHoldTime() const { return JumpMaxHoldTime; }
	int32 GetJumpMaxCount() const { return JumpMaxCount; }

	UPROPERTY(BlueprintAssignable, Category = "Character")
	FCharacterReachedApexSignature OnReachedJumpApex;
	UFUNCTION(BlueprintCallable, Category = "Pawn|Character")
	bool IsJumpProvidingForce() const;

	// Set while the jump key is held.
	UPROPERTY(BlueprintReadOnly, Category = "Character")
	uint8 bPressedJump : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character")
	float JumpMaxHoldTime = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character")
	int32 JumpMaxCount = 1;

	UPROPERTY(BlueprintReadOnly, Category = "Character")
	int32 JumpCurrentCount = 0;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Character")
	float JumpKeyHoldTime = 0.f;

	UPROPERTY(Transient)
	float JumpForceTimeRemaining = 0.f;

	uint8 bWasJumping : 1;

	// ---- Crouch ----

	UPROPERTY(BlueprintReadOnly, Category = "Character")
	uint8 bIsCrouched : 1;

	UFUNCTION(BlueprintCallable, Category = "Character")
	virtual void Crouch(bool bClientSimulation = false);
	UFUNCTION(BlueprintCallable, Category = "Character")
	virtual void UnCrouch(bool bClientSimulation = false);
	UFUNCTION(BlueprintCallable, Category = "Character")
	virtual bool CanCrouch() const;
	virtual void OnStartCrouch(float HalfHeightAdjust, float ScaledHalfHeightAdjust);
	virtual void OnEndCrouch(float HalfHeightAdjust, float ScaledHalfHeightAdjust);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	float CrouchedEyeHeight = 32.f;

	// Eye height for the crouch state (the class default when standing).
	virtual void RecalculateBaseEyeHeight();

	// ---- Movement ----

	// Replaces the velocity (or adds to it per axis) at the next movement update.
	UFUNCTION(BlueprintCallable, Category = "Character")
	virtual void LaunchCharacter(FVector LaunchVelocity, bool bXYOverride, bool bZOverride);
	virtual void OnLaunched(FVector /*LaunchVelocity*/, bool /*bXYOverride*/, bool /*bZOverride*/) {}

	virtual void OnMovementModeChanged(EMovementMode PrevMovementMode, uint8 PreviousCustomMode = 0);
	// The character landed after falling: OnLanded, then LandedDelegate.
	virtual void Landed(const FHitResult& Hit);
	UFUNCTION(BlueprintImplementableEvent, Category = "Character")
	void OnLanded(const FHitResult& Hit);
	// Something blocked the character's move.
	virtual void MoveBlockedBy(const FHitResult& /*Impact*/) {}
	// The custom movement mode runs (blueprint side of PhysCustom).
	UFUNCTION(BlueprintImplementableEvent, Category = "Character", meta = (DisplayName = "UpdateCustomMovement"))
	void K2_UpdateCustomMovement(float DeltaTime);
	virtual void OnWalkingOffLedge(const FVector& /*PreviousFloorImpactNormal*/, const FVector& /*PreviousFloorContactNormal*/, const FVector& /*PreviousLocation*/, float /*TimeDelta*/) {}

	UPROPERTY(BlueprintAssignable, Category = "Character")
	FMovementModeChangedSignature MovementModeChangedDelegate;

	UPROPERTY(BlueprintAssignable, Category = "Character")
	FLandedSignature LandedDelegate;

	// ---- Animation ----

	// Played on the mesh's anim instance; without one nothing plays.
	UFUNCTION(BlueprintCallable, Category = "Animation")
	virtual float PlayAnimMontage(UAnimMontage* AnimMontage, float InPlayRate = 1.f, FName StartSectionName = NAME_None);
	UFUNCTION(BlueprintCallable, Category = "Animation")
	virtual void StopAnimMontage(UAnimMontage* AnimMontage = nullptr);
	UFUNCTION(BlueprintCallable, Category = "Animation")
	UAnimMontage* GetCurrentMontage() const;

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Character", meta = (AllowPrivateAccess = "true"))
	TObjectPtr<USkeletalMeshComponent> Mesh;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Character", meta = (AllowPrivateAccess = "true"))
	TObjectPtr<UCharacterMovementComponent> CharacterMovement;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Character", meta = (AllowPrivateAccess = "true"))
	TObjectPtr<UCapsuleComponent> CapsuleComponent;
};
