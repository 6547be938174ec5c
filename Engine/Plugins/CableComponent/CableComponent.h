#pragma once

// UCableComponent: a cable from this component to an end point (laser sights, ropes). The shape is
// not simulated: the cable's state is kept and its end is placed where its attachment says.

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"

#include "CableComponent.generated.h"

UCLASS(ClassGroup = Rendering, meta = (BlueprintSpawnableComponent))
class UCableComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	UCableComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The end follows Component (at SocketName when it has one).
	UFUNCTION(BlueprintCallable, Category = "Cable")
	void SetAttachEndToComponent(USceneComponent* Component, FName SocketName = NAME_None);
	// The end follows the component of Actor named ComponentName (its root for None).
	UFUNCTION(BlueprintCallable, Category = "Cable")
	void SetAttachEndTo(AActor* Actor, FName ComponentName, FName SocketName = NAME_None);

	// The actor whose component holds the end: the one set, else the owner. Null without bAttachEnd.
	UFUNCTION(BlueprintCallable, Category = "Cable")
	AActor* GetAttachedActor() const;
	// The component the end follows; null when the end is not attached or the target is gone.
	UFUNCTION(BlueprintCallable, Category = "Cable")
	USceneComponent* GetAttachedComponent() const;

	// The end point in world space: EndLocation in the space of the attached component's socket,
	// or in this component's own space when the end is not attached to anything.
	UFUNCTION(BlueprintCallable, Category = "Cable")
	FVector GetCableEndLocation() const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cable")
	bool bAttachStart = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cable")
	bool bAttachEnd = true;

	// A component the end follows directly; wins over AttachEndToActor.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cable")
	USceneComponent* AttachEndToComponent = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cable")
	AActor* AttachEndToActor = nullptr;

	// The end's component on AttachEndToActor (on the owner when no actor is set: how a blueprint
	// names a component beside the cable); None for the actor's root.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cable")
	FName AttachEndToComponentName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cable")
	FName AttachEndToSocketName;

	// Where the end sits, relative to what it is attached to.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cable")
	FVector EndLocation = FVector(100.0, 0.0, 0.0);

	// Rest length in units.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cable", meta = (ClampMin = "0.0"))
	float CableLength = 100.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cable", meta = (ClampMin = "1"))
	int32 NumSegments = 10;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cable Rendering", meta = (ClampMin = "0.01"))
	float CableWidth = 10.0f;

	// Whether the cable itself collides with the world (its primitive collision is separate).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cable")
	bool bEnableCollision = false;

private:
	// Whether code chose the end's target, so that losing it does not fall back to the owner.
	bool bEndTargetSet = false;
};
