#pragma once

// UAnimationSharingManager: one per world, made from a setup. Registered actors of a skeleton the
// setup knows share a few played poses: per state, each sequence plays in NumRandomizedInstances
// copies on meshes of the manager's own, and an actor's skeletal meshes follow one of them as
// their leader pose. Once per frame the skeleton's state processor says which state each actor is
// in; a change moves the actor's meshes to that state's pose and broadcasts OnStateChanged.
// Destroyed actors are dropped at the start of the manager's frame, before any state is asked.

#include "CoreMinimal.h"
#include "AnimationSharingTypes.h"
#include "Delegates/Delegate.h"
#include "Tickable.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtr.h"

#include "AnimationSharingManager.generated.h"

class AActor;
class UAnimSequence;
class UAnimationSharingSetup;
class UAnimationSharingStateProcessor;
class USkeletalMeshComponent;
class USkeleton;
class UWorld;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FOnAnimationSharingStateChanged, AActor*, Actor, uint8, PreviousState, uint8, NewState);
// Called with the actor's new state when it changes.
DECLARE_DELEGATE_OneParam(FUpdateActorHandle, int32);

UCLASS()
class UAnimationSharingManager : public UObject, public FTickableGameObject
{
	GENERATED_BODY()

public:
	// Makes the world's manager from the setup (false without a world or setup, or when the
	// world has one already: re-initialise that one instead).
	static bool CreateAnimationSharingManager(UObject* WorldContextObject, const UAnimationSharingSetup* Setup);
	// The world's manager; null until one was made.
	static UAnimationSharingManager* GetAnimationSharingManager(UObject* WorldContextObject);
	static bool AnimationSharingEnabled() { return true; }

	// Starts over from the setup: the shared poses are made anew and every registered actor is
	// registered again (an actor whose skeleton the new setup lacks is dropped with a warning).
	void Initialise(const UAnimationSharingSetup* InSetup);
	const UAnimationSharingSetup* GetSetup() const { return Setup; }

	// Registers by the skeleton of the actor's first skeletal mesh the setup knows. False, with a
	// warning and nothing changed, when the actor is not valid or no mesh of it has such a skeleton.
	bool RegisterActor(AActor* InActor, FUpdateActorHandle CallbackDelegate);
	bool RegisterActorWithSkeleton(AActor* InActor, const USkeleton* SharingSkeleton, FUpdateActorHandle CallbackDelegate);
	// Its meshes stop following the shared pose.
	void UnregisterActor(AActor* InActor);

	bool IsRegistered(const AActor* InActor) const { return FindActor(InActor) != INDEX_NONE; }
	int32 GetNumRegisteredActors() const { return Actors.Num(); }
	// INDEX_NONE when the actor is not registered.
	int32 GetActorState(const AActor* InActor) const;
	// The sequence the actor's meshes follow and where in it they are (a one-shot state: the
	// actor's own time in it). False when the actor is not registered or its state has none.
	bool GetActorSharedPosition(const AActor* InActor, const UAnimSequence*& OutSequence, float& OutPosition) const;
	// The play position of one shared copy of a state's pose; negative when there is none.
	float GetStatePlayPosition(const USkeleton* InSkeleton, uint8 State, int32 InstanceIndex = 0) const;
	// The state value the processor's enumeration gives the name; INDEX_NONE (with a warning)
	// when the skeleton is not set up or the name is unknown.
	int32 FindStateByName(const USkeleton* InSkeleton, FName StateName) const;
	// The pose leader of a state's shared copy, for tests and debugging.
	USkeletalMeshComponent* GetStateLeader(const USkeleton* InSkeleton, uint8 State, int32 InstanceIndex = 0) const;

	// (actor, previous state, new state); broadcast after the frame's states are all decided.
	UPROPERTY(BlueprintAssignable, Category = "AnimationSharing")
	FOnAnimationSharingStateChanged OnStateChanged;

	// FTickableGameObject
	void Tick(float DeltaTime) override;
	// Only a manager of a world ticks (never the class default object).
	bool IsTickable() const override { return !HasAnyFlags(RF_ClassDefaultObject) && GetWorld() != nullptr; }
	UWorld* GetTickableGameObjectWorld() const override { return GetWorld(); }
	UWorld* GetWorld() const override;

	void BeginDestroy() override;

private:
	static constexpr uint8 NoOnDemandState = 255;

	struct FSharedInstance
	{
		USkeletalMeshComponent* Leader = nullptr;
		const UAnimSequence* Sequence = nullptr;
		float Length = 0.f;
		float Position = 0.f;
	};

	struct FStateData
	{
		FAnimationStateEntry Entry;
		// Indices into the skeleton's Instances.
		TArray<int32> Instances;
		int32 NextInstance = 0;
	};

	struct FSkeletonData
	{
		const USkeleton* Skeleton = nullptr;
		UAnimationSharingStateProcessor* Processor = nullptr;
		TArray<FStateData> States;
		// Per state value, its index in States (INDEX_NONE: not set up).
		int32 StateIndex[256];
		TArray<FSharedInstance> Instances;
		// Unknown states a processor reported, warned about once each.
		TSet<int32> WarnedStates;
	};

	struct FActorData
	{
		TWeakObjectPtr<AActor> Actor;
		const AActor* Key = nullptr;
		int32 SkeletonIndex = INDEX_NONE;
		uint8 State = 0;
		int32 InstanceIndex = INDEX_NONE;
		uint8 OnDemandState = NoOnDemandState;
		uint8 ReturnState = 0;
		float OnDemandTime = 0.f;
		TArray<TWeakObjectPtr<USkeletalMeshComponent>> Meshes;
		FUpdateActorHandle Callback;
	};

	struct FPendingChange
	{
		TWeakObjectPtr<AActor> Actor;
		uint8 PreviousState = 0;
		uint8 NewState = 0;
	};

	int32 FindActor(const AActor* InActor) const;
	int32 FindSkeleton(const USkeleton* InSkeleton) const;
	const FSharedInstance* FindStateInstance(const USkeleton* InSkeleton, uint8 State, int32 InstanceIndex) const;
	void BuildSkeleton(const FPerSkeletonAnimationSharingSetup& SkeletonSetup);
	void ReleaseSkeletons();
	// Moves the actor to the state: picks a shared copy, points its meshes at it, queues the event.
	void SetActorState(FActorData& Data, uint8 NewState, bool bBroadcast);
	void FollowInstance(FActorData& Data);
	void DropActorAt(int32 Index);
	void DropDestroyedActors();

	UPROPERTY()
	UAnimationSharingSetup* Setup = nullptr;

	// Keeps the processors and pose leaders alive.
	UPROPERTY()
	TArray<UObject*> OwnedObjects;

	TArray<FSkeletonData> Skeletons;
	TArray<FActorData> Actors;
	TMap<const AActor*, int32> ActorIndices;
	TArray<FPendingChange> PendingChanges;
};
