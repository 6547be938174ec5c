#pragma once

// USpringArmComponent: holds its children (a camera, a light) at a distance behind itself. Each
// tick the arm points along its rotation (or the owning pawn's view rotation), reaches back by
// TargetArmLength and, with the collision test on, sweeps a probe sphere from its origin to that
// end on ProbeChannel: the first block shortens the arm to where the probe stopped. Lag makes the
// end follow its goal smoothly instead of at once. Children attached at SocketName sit at the end.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"

#include "SpringArmComponent.generated.h"

UCLASS(Blueprintable)
class USpringArmComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	USpringArmComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The socket at the end of the arm.
	static const FName SocketName;

	// The rotation the arm points along before lag: the pawn's view rotation with
	// bUsePawnControlRotation (axes not inherited keep the component's own), else its world rotation.
	FRotator GetTargetRotation() const;

	// Where the end would be without the collision test, in world space.
	FVector GetUnfixedCameraPosition() const { return UnfixedCameraPosition; }

	// True when the last update shortened the arm at a block.
	bool IsCollisionFixApplied() const { return bIsCameraFixed; }

	// The end's place relative to the component, as the last update left it.
	FVector GetRelativeSocketLocation() const { return RelativeSocketLocation; }
	FQuat GetRelativeSocketRotation() const { return RelativeSocketRotation; }

	bool DoesSocketExist(FName InSocketName) const override;
	bool HasAnySockets() const override { return true; }
	void QuerySupportedSockets(TArray<FName>& OutSocketNames) const override;
	FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const override;

	void OnRegister() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// Natural length of the arm, when nothing blocks it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	float TargetArmLength = 300.0f;

	// Offset at the end of the arm, in the arm's rotated space.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	FVector SocketOffset = FVector::ZeroVector;

	// Offset of the arm's origin, in world space.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Camera")
	FVector TargetOffset = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraCollision")
	float ProbeSize = 12.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraCollision")
	TEnumAsByte<ECollisionChannel> ProbeChannel = ECC_Camera;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraCollision")
	uint8 bDoCollisionTest : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
	uint8 bUsePawnControlRotation : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
	uint8 bInheritPitch : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
	uint8 bInheritYaw : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CameraSettings")
	uint8 bInheritRoll : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Lag")
	uint8 bEnableCameraLag : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Lag")
	uint8 bEnableCameraRotationLag : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Lag")
	float CameraLagSpeed = 10.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Lag")
	float CameraRotationLagSpeed = 10.0f;

	// With lag, the end never trails its goal by more than this (0: no limit).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Lag")
	float CameraLagMaxDistance = 0.0f;

protected:
	// Places the end of the arm and moves the children there.
	virtual void UpdateDesiredArmLocation(bool bDoTrace, bool bDoLocationLag, bool bDoRotationLag, float DeltaTime);

private:
	FVector RelativeSocketLocation = FVector::ZeroVector;
	FQuat RelativeSocketRotation = FQuat::Identity;
	FVector UnfixedCameraPosition = FVector::ZeroVector;
	FVector PreviousDesiredLoc = FVector::ZeroVector;
	FRotator PreviousDesiredRot = FRotator::ZeroRotator;
	bool bIsCameraFixed = false;
};
