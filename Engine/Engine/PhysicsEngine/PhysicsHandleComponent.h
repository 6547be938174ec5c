#pragma once

// UPhysicsHandleComponent: holds a simulated body and pulls it towards a target the game moves
// (carrying an object in front of the player). The handle's current transform follows the target
// each tick at InterpolationSpeed; a soft spring with damping then drives the grabbed point of the
// body (and, when grabbed with rotation, its orientation) towards the current transform by setting
// the body's velocity before the physics step, so the body still collides and can be stopped.
// The handle carries the body's weight: a held body rests at the target, not below it.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "PhysicsHandleComponent.generated.h"

class UPrimitiveComponent;
struct FBodyInstance;

UCLASS(Blueprintable)
class UPhysicsHandleComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UPhysicsHandleComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Grabs the body of InBoneName (None: the component's own body) at Location: that point of the
	// body is pulled to the target. False (nothing changes) without a simulated body there.
	bool GrabComponentAtLocation(UPrimitiveComponent* Component, FName InBoneName, FVector GrabLocation);

	// The same, and the body keeps its orientation relative to the target's rotation.
	bool GrabComponentAtLocationWithRotation(UPrimitiveComponent* Component, FName InBoneName, FVector Location, FRotator Rotation);

	// What both grabs call; a grab replaces what the handle held. The target and current transform
	// start at Location and Rotation.
	virtual bool GrabComponent(UPrimitiveComponent* Component, FName InBoneName, const FVector& Location, const FRotator& Rotation, bool bInConstrainRotation);

	// Lets go (the body keeps its velocity); false when nothing is held.
	bool ReleaseComponent();

	UPrimitiveComponent* GetGrabbedComponent() const;
	FName GetGrabbedBoneName() const { return GrabbedBoneName; }
	void SetTargetLocation(FVector NewLocation);
	void SetTargetRotation(FRotator NewRotation);
	void SetTargetLocationAndRotation(FVector NewLocation, FRotator NewRotation);
	FVector GetTargetLocation() const { return TargetTransform.GetLocation(); }
	void GetTargetLocationAndRotation(FVector& OutTargetLocation, FRotator& OutTargetRotation) const;
	// Where the handle holds the body now (the target reached through the interpolation).
	FVector GetCurrentLocation() const { return CurrentTransform.GetLocation(); }
	void SetInterpolationSpeed(float NewInterpolationSpeed) { InterpolationSpeed = NewInterpolationSpeed; }

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	void OnUnregister() override;

	// Spring and damping of the pull, per unit of mass (1/s^2 and 1/s), so any mass follows alike.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PhysicsHandle")
	float LinearStiffness = 750.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PhysicsHandle")
	float LinearDamping = 200.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PhysicsHandle")
	float AngularStiffness = 1500.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PhysicsHandle")
	float AngularDamping = 500.0f;

	// Off: the current transform jumps to the target every tick.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PhysicsHandle")
	uint8 bInterpolateTarget : 1;

	// Per second, the share of the way to the target the current transform covers (clamped to 1 a tick).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PhysicsHandle")
	float InterpolationSpeed = 50.0f;

protected:
	// The held body, when it still exists and simulates.
	FBodyInstance* GetGrabbedBody() const;

	// Moves the current transform towards the target and drives the body there over DeltaTime.
	void UpdateHandleTransform(float DeltaTime);
	void DriveBody(FBodyInstance& Body, float DeltaTime) const;

	FTransform TargetTransform;
	FTransform CurrentTransform;
	bool bRotationConstrained = false;

private:
	bool bGrabbing = false;
	TWeakObjectPtr<UPrimitiveComponent> GrabbedComponent;
	FName GrabbedBoneName;

	// The grabbed point, in the body's unscaled frame.
	FVector LocalGrabOffset = FVector::ZeroVector;

	// The body's rotation relative to the handle's at the grab.
	FQuat RelativeGrabRotation = FQuat::Identity;
};
