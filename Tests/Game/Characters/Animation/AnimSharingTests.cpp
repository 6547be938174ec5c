// The game's animation sharing in a real world: characters register with the world's sharing
// manager through their component (which makes the manager from its setup when the world has
// none), and the game's state processors tell the manager each frame which state they are in.

#include "IdleAnimsTestTypes.h"
#include "TestWorld.h"

#include "AnimationSharingManager.h"
#include "AnimationSharingSetup.h"
#include "Animation/AnimSequence.h"
#include "Animation/Skeleton.h"
#include "Characters/Components/Animation/BaseAnimSharingComponent.h"
#include "Characters/Components/Animation/BaseAnimSharingStateProcessor.h"
#include "Characters/Components/Animation/CrowdAnimShareStateProcessor.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "ScopedMountPoint.h"
#include "UObject/Class.h"

#include <gtest/gtest.h>

namespace
{
template <typename T>
T* Load(const TCHAR* Name)
{
	T* Loaded = LoadObject<T>(nullptr, *(FString(TEXT("/Test/AnimationSharing/")) + Name));
	EXPECT_NE(Loaded, nullptr) << Name;
	return Loaded;
}

class AnimSharing : public ::testing::Test
{
protected:
	void SetUp() override
	{
		MountTestFixtureContent();
		AnswerSharedStateFromOwner();
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Skeleton = Load<USkeleton>(TEXT("SKEL_Sharing"));
		Mesh = Load<USkeletalMesh>(TEXT("SK_Sharing"));
		Sequence = Load<UAnimSequence>(TEXT("A_SharedWalk"));
		ASSERT_TRUE(Skeleton && Mesh && Sequence);
	}

	void TearDown() override { World.Reset(); }

	// A setup of the sharing skeleton whose processor is ProcessorClass, with the given states.
	UAnimationSharingSetup* MakeSetup(UClass* ProcessorClass, std::initializer_list<ECrowdAnimSharingStates> States)
	{
		UAnimationSharingSetup* Setup = NewObject<UAnimationSharingSetup>(GetTransientPackage());
		FPerSkeletonAnimationSharingSetup& Entry = Setup->SkeletonSettings.AddDefaulted_GetRef();
		Entry.Skeleton = Skeleton;
		Entry.SkeletalMesh = Mesh;
		Entry.StateProcessorClass = ProcessorClass;
		for (const ECrowdAnimSharingStates State : States)
		{
			FAnimationStateEntry& StateEntry = Entry.AnimationStates.AddDefaulted_GetRef();
			StateEntry.State = uint8(State);
			StateEntry.AnimationSetups.AddDefaulted_GetRef().AnimSequence = Sequence;
		}
		return Setup;
	}

	template <typename T>
	T* SpawnSharing(UAnimationSharingSetup* Setup, UClass* AnimClass = nullptr)
	{
		T* Actor = World->GetWorld()->SpawnActorDeferred<T>(T::StaticClass(), FTransform::Identity, nullptr, nullptr,
			ESpawnActorCollisionHandlingMethod::AlwaysSpawn);
		EXPECT_NE(Actor, nullptr);
		if (Actor != nullptr)
		{
			Actor->GetMesh()->SetSkeletalMesh(Mesh);
			Actor->Sharing->AnimSharingSetup = Setup;
			Actor->Sharing->AnimSharingBlueprint = AnimClass;
			Actor->FinishSpawning(FTransform::Identity);
		}
		return Actor;
	}

	UAnimationSharingManager* GetManager() const { return UAnimationSharingManager::GetAnimationSharingManager(World->GetWorld()); }

	TUniquePtr<FTestWorld> World;
	USkeleton* Skeleton = nullptr;
	USkeletalMesh* Mesh = nullptr;
	UAnimSequence* Sequence = nullptr;
};

// The first sharing character makes the world's manager from its setup; later ones find it. Each
// is registered from begin play to end play, and its mesh gets the component's anim class.
TEST_F(AnimSharing, ComponentRegistersFromBeginToEndPlay)
{
	UAnimationSharingSetup* Setup = MakeSetup(UBaseAnimSharingStateProcessor::StaticClass(), {ECrowdAnimSharingStates::Idle});
	ASSERT_EQ(GetManager(), nullptr);
	ASharingTestCharacter* First = SpawnSharing<ASharingTestCharacter>(Setup, USharingTestAnimInstance::StaticClass());
	ASSERT_NE(First, nullptr);
	UAnimationSharingManager* Manager = GetManager();
	ASSERT_NE(Manager, nullptr) << "made from the component's setup";
	EXPECT_EQ(Manager->GetSetup(), Setup);
	EXPECT_EQ(First->Sharing->GetAnimSharingManager(), Manager);
	EXPECT_TRUE(Manager->IsRegistered(First));
	EXPECT_EQ(First->GetMesh()->GetAnimClass().Get(), USharingTestAnimInstance::StaticClass());

	// Another setup does not replace the world's manager.
	ASharingTestCharacter* Second = SpawnSharing<ASharingTestCharacter>(MakeSetup(nullptr, {ECrowdAnimSharingStates::Idle}));
	ASSERT_NE(Second, nullptr);
	EXPECT_EQ(GetManager(), Manager);
	EXPECT_EQ(Manager->GetSetup(), Setup);
	EXPECT_TRUE(Manager->IsRegistered(Second));
	EXPECT_EQ(Second->GetMesh()->GetAnimClass().Get(), nullptr) << "no class given: none";
	EXPECT_EQ(Manager->GetNumRegisteredActors(), 2);

	First->Destroy();
	EXPECT_FALSE(Manager->IsRegistered(First));
	EXPECT_TRUE(Manager->IsRegistered(Second));
	World->Step(2);
	EXPECT_EQ(Manager->GetNumRegisteredActors(), 1);
}

// Without a setup the component neither looks for nor makes a manager.
TEST_F(AnimSharing, NoSetupRegistersNothing)
{
	ASharingTestCharacter* Lone = SpawnSharing<ASharingTestCharacter>(nullptr);
	ASSERT_NE(Lone, nullptr);
	EXPECT_EQ(GetManager(), nullptr);

	ASSERT_TRUE(UAnimationSharingManager::CreateAnimationSharingManager(World->GetWorld(),
		MakeSetup(UBaseAnimSharingStateProcessor::StaticClass(), {ECrowdAnimSharingStates::Idle})));
	ASharingTestCharacter* Other = SpawnSharing<ASharingTestCharacter>(nullptr);
	ASSERT_NE(Other, nullptr);
	EXPECT_EQ(Other->Sharing->GetAnimSharingManager(), nullptr);
	EXPECT_FALSE(GetManager()->IsRegistered(Other));
}

// Each processor's answer reaches the manager for the actors it knows; others keep their state.
TEST_F(AnimSharing, ProcessorsReportTheStatesTheyKnow)
{
	const auto States = {ECrowdAnimSharingStates::Idle, ECrowdAnimSharingStates::Walk, ECrowdAnimSharingStates::PushPanic};

	// The base processor asks the owner's sharing component.
	{
		ASharingTestCharacter* Character = SpawnSharing<ASharingTestCharacter>(MakeSetup(UBaseAnimSharingStateProcessor::StaticClass(), States));
		ASSERT_NE(Character, nullptr);
		Character->SharedState = uint8(ECrowdAnimSharingStates::Walk);
		World->Step(2);
		EXPECT_EQ(GetManager()->GetActorState(Character), int32(ECrowdAnimSharingStates::Walk));
		Character->SharedState = uint8(ECrowdAnimSharingStates::PushPanic);
		World->Step(2);
		EXPECT_EQ(GetManager()->GetActorState(Character), 6);
	}
	World.Reset();
	World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());

	// The crowd processor reads the crowd character's own state.
	ACrowdSharingTestCharacter* Crowd = SpawnSharing<ACrowdSharingTestCharacter>(MakeSetup(UCrowdAnimShareStateProcessor::StaticClass(), States));
	ASSERT_NE(Crowd, nullptr);
	Crowd->SetAgentState(ECrowdAnimSharingStates::PushPanic);
	World->Step(2);
	EXPECT_EQ(GetManager()->GetActorState(Crowd), 6);
	Crowd->SetAgentState(ECrowdAnimSharingStates::Walk);
	World->Step(2);
	EXPECT_EQ(GetManager()->GetActorState(Crowd), int32(ECrowdAnimSharingStates::Walk));
	EXPECT_EQ(Crowd->GetPreviousAnimSharingState(), ECrowdAnimSharingStates::PushPanic);

	// Asked directly: an actor a processor does not know is not processed and its state stays.
	AActor* Plain = World->Spawn<AActor>();
	ACrowdSharingTestCharacter* CrowdWithComponent = Crowd;
	struct FCase
	{
		const TCHAR* Name;
		UClass* ProcessorClass;
		AActor* Actor;
		bool bProcessed;
		int32 State;
	};
	const FCase Cases[] = {
		{TEXT("base, plain actor"), UBaseAnimSharingStateProcessor::StaticClass(), Plain, false, 11},
		{TEXT("crowd, plain actor"), UCrowdAnimShareStateProcessor::StaticClass(), Plain, false, 11},
		{TEXT("crowd, no actor"), UCrowdAnimShareStateProcessor::StaticClass(), nullptr, false, 11},
		{TEXT("crowd, crowd character"), UCrowdAnimShareStateProcessor::StaticClass(), CrowdWithComponent, true, int32(ECrowdAnimSharingStates::Walk)},
		{TEXT("base, crowd character's component"), UBaseAnimSharingStateProcessor::StaticClass(), CrowdWithComponent, true, 0},
	};
	for (const FCase& Case : Cases)
	{
		UAnimationSharingStateProcessor* Processor = NewObject<UAnimationSharingStateProcessor>(GetTransientPackage(), Case.ProcessorClass);
		int32 OutState = 11;
		bool bShouldProcess = !Case.bProcessed;
		Processor->ProcessActorState(OutState, Case.Actor, 2, 255, bShouldProcess);
		EXPECT_EQ(bShouldProcess, Case.bProcessed) << Case.Name;
		EXPECT_EQ(OutState, Case.State) << Case.Name;
	}
}

// The crowd processor names its states by the crowd enumeration, found by name; the base one
// by the enumeration its setting refers to.
TEST_F(AnimSharing, ProcessorsNameTheirStateEnumeration)
{
	UEnum* Crowd = StaticEnum<ECrowdAnimSharingStates>();
	ASSERT_NE(Crowd, nullptr);
	UCrowdAnimShareStateProcessor* CrowdProcessor = NewObject<UCrowdAnimShareStateProcessor>(GetTransientPackage());
	EXPECT_EQ(CrowdProcessor->GetAnimationStateEnum(), Crowd);

	UBaseAnimSharingStateProcessor* BaseProcessor = NewObject<UBaseAnimSharingStateProcessor>(GetTransientPackage());
	EXPECT_EQ(BaseProcessor->GetAnimationStateEnum(), nullptr);
	BaseProcessor->AnimationStateEnum = Crowd;
	EXPECT_EQ(BaseProcessor->GetAnimationStateEnum(), Crowd);

	ACrowdSharingTestCharacter* Character = SpawnSharing<ACrowdSharingTestCharacter>(MakeSetup(UCrowdAnimShareStateProcessor::StaticClass(),
		{ECrowdAnimSharingStates::Idle, ECrowdAnimSharingStates::PushPanic, ECrowdAnimSharingStates::PrePanic, ECrowdAnimSharingStates::Turn90WhileRunRight}));
	ASSERT_NE(Character, nullptr);
	// The setup's states are named through the processor's enumeration.
	struct FStateName
	{
		const TCHAR* Name;
		int32 Value;
	};
	for (const FStateName& Case : {FStateName{TEXT("Idle"), 0}, FStateName{TEXT("PushPanic"), 6}, FStateName{TEXT("PrePanic"), 8},
			 FStateName{TEXT("Turn90WhileRunRight"), 16}})
	{
		EXPECT_EQ(GetManager()->FindStateByName(Skeleton, Case.Name), Case.Value) << Case.Name;
	}
}
}
