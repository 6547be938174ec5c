#pragma once

// FBodyInstance: the collision settings of one primitive (the rigid body itself comes with physics).

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "UObject/ObjectMacros.h"

#include "BodyInstance.generated.h"

class UPrimitiveComponent;

USTRUCT(BlueprintType)
struct FBodyInstance
{
	GENERATED_BODY()

	FBodyInstance();

	ECollisionEnabled::Type GetCollisionEnabled() const { return CollisionEnabled; }
	void SetCollisionEnabled(ECollisionEnabled::Type NewType);

	ECollisionChannel GetObjectType() const { return ObjectType; }
	void SetObjectType(ECollisionChannel Channel) { ObjectType = Channel; }

	FName GetCollisionProfileName() const { return CollisionProfileName; }
	// Applies the profile's settings when the profile is one of the built-in ones; otherwise only remembers the name.
	void SetCollisionProfileName(FName InCollisionProfileName);

	ECollisionResponse GetResponseToChannel(ECollisionChannel Channel) const { return CollisionResponses.GetResponse(Channel); }
	// A response set by hand turns the profile into "Custom".
	void SetResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);
	void SetResponseToAllChannels(ECollisionResponse NewResponse);
	void ReplaceResponseToChannels(ECollisionResponse OldResponse, ECollisionResponse NewResponse);
	void SetResponseToChannels(const FCollisionResponseContainer& NewResponses);
	const FCollisionResponseContainer& GetResponseToChannels() const { return CollisionResponses; }

	bool IsInstanceSimulatingPhysics() const { return bSimulatePhysics; }
	void SetInstanceSimulatePhysics(bool bSimulate) { bSimulatePhysics = bSimulate; }

	static const FName CustomProfileName;

	UPROPERTY(EditAnywhere)
	FName CollisionProfileName;

	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionEnabled::Type> CollisionEnabled = ECollisionEnabled::QueryAndPhysics;

	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionChannel> ObjectType = ECC_WorldStatic;

	UPROPERTY(EditAnywhere)
	FCollisionResponseContainer CollisionResponses;

	UPROPERTY(EditAnywhere)
	uint8 bSimulatePhysics : 1;

	UPROPERTY(EditAnywhere)
	uint8 bEnableGravity : 1;

	UPROPERTY(EditAnywhere)
	uint8 bNotifyRigidBodyCollision : 1;

	UPROPERTY(EditAnywhere)
	float MassInKgOverride = 100.0f;

	UPROPERTY(EditAnywhere)
	float LinearDamping = 0.01f;

	UPROPERTY(EditAnywhere)
	float AngularDamping = 0.0f;
};
