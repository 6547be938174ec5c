// Animation sharing in a real world: actors with skeletal meshes register with the world's manager
// from a setup loaded as content; each world frame the setup's state processor decides their
// states, a change moves their meshes to that state's shared pose and is announced once, and code
// reads the shared sequence's curves at the position the pose is at.

#include "AnimationSharingTestTypes.h"
#include "TestWorld.h"

#include "AnimationSharingManager.h"
#include "AnimationSharingSetup.h"
#include "Animation/AnimSequence.h"
#include "Animation/Skeleton.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "Logging/ScopedLogCapture.h"
#include "ScopedMountPoint.h"

#include <gtest/gtest.h>

namespace
{
// Setup entries and events carry states as uint8, while the manager's queries return int32 so that
// INDEX_NONE fits; hence the casts in the comparisons.
constexpr uint8 SIdle = uint8(ESharingTestStates::Idle);
constexpr uint8 SWalk = uint8(ESharingTestStates::Walk);
constexpr uint8 SRun = uint8(ESharingTestStates::Run);
constexpr uint8 STurnLeft = uint8(ESharingTestStates::TurnLeft);
const FName SpeedCurve(TEXT("RootMotion_MoveSpeed"));

// Loads an asset by its name below the test content path. A miss records a failure but does not
// stop the test, so a caller that cannot go on with null has to assert for itself.
template <typename T>
T* Load(const TCHAR* Name)
{
	T* Loaded = LoadObject<T>(nullptr, *(FString(TEXT("/Test/AnimationSharing/")) + Name));
	EXPECT_NE(Loaded, nullptr) << Name;
	return Loaded;
}

// Gives each test a fresh world without a player, the loaded setup, and a manager whose state
// changes go to Listener.
class AnimationSharing : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// Has to come before the loads, which look for their assets below the mounted path.
		MountTestFixtureContent();
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Setup = Load<UAnimationSharingSetup>(TEXT("ASS_Sharing"));
		Skeleton = Load<USkeleton>(TEXT("SKEL_Sharing"));
		ASSERT_TRUE(Setup && Skeleton);
		// Asking for the manager does not create one; the world starts without it.
		ASSERT_EQ(UAnimationSharingManager::GetAnimationSharingManager(World->GetWorld()), nullptr);
		ASSERT_TRUE(UAnimationSharingManager::CreateAnimationSharingManager(World->GetWorld(), Setup));
		Manager = UAnimationSharingManager::GetAnimationSharingManager(World->GetWorld());
		ASSERT_NE(Manager, nullptr);
		Listener = NewObject<USharingTestListener>(Manager);
		// A dynamic delegate binds to a UFUNCTION, which is why the listener is a UObject and not
		// a lambda.
		Manager->OnStateChanged.AddDynamic(Listener, &USharingTestListener::HandleStateChanged);
	}

	// Also runs when SetUp stopped at a failed assertion; resetting an empty pointer then does
	// nothing.
	void TearDown() override { World.Reset(); }

	// Passing null for MeshName leaves the actor's mesh component without an asset. The actor is
	// not registered yet.
	ASharingTestActor* SpawnActor(const TCHAR* MeshName = TEXT("SK_Sharing"))
	{
		ASharingTestActor* Actor = World->Spawn<ASharingTestActor>();
		if (Actor && MeshName)
		{
			Actor->Mesh->SetSkeletalMesh(Load<USkeletalMesh>(MeshName));
		}
		return Actor;
	}

	ASharingTestActor* SpawnRegistered()
	{
		ASharingTestActor* Actor = SpawnActor();
		// EXPECT is used because ASSERT returns without a value and cannot stand in a function
		// that returns one. The handle is unbound, so these actors have no callback of their own.
		EXPECT_TRUE(Manager->RegisterActor(Actor, FUpdateActorHandle()));
		return Actor;
	}

	// The world is owned here; the pointers below are plain references filled in by SetUp and must
	// not be used after TearDown.
	TUniquePtr<FTestWorld> World;
	UAnimationSharingSetup* Setup = nullptr;
	USkeleton* Skeleton = nullptr;
	UAnimationSharingManager* Manager = nullptr;
	USharingTestListener* Listener = nullptr;
};

TEST_F(AnimationSharing, SetupContentNamesStatesByTheProcessorsEnumeration)
{
	ASSERT_EQ(Setup->SkeletonSettings.Num(), 1);
	const FPerSkeletonAnimationSharingSetup& Entry = Setup->SkeletonSettings[0];
	EXPECT_EQ(Entry.Skeleton, Skeleton);
	EXPECT_EQ(Entry.StateProcessorClass.Get(), USharingTestStateProcessor::StaticClass());
	ASSERT_EQ(Entry.AnimationStates.Num(), 4);
	// The entries are not in enumeration order. Walk being first matters to the other tests,
	// because an actor that is not processed starts in the first state set up.
	EXPECT_EQ(Entry.AnimationStates[0].State, SWalk);
	// Two copies of the walk, which the tests below address as instances 0 and 1.
	EXPECT_EQ(Entry.AnimationStates[0].AnimationSetups[0].NumRandomizedInstances, 2);
	EXPECT_FLOAT_EQ(Entry.AnimationStates[0].BlendTime, 0.25f);
	EXPECT_TRUE(Entry.AnimationStates[1].bRequiresCurves);
	EXPECT_EQ(Entry.AnimationStates[2].State, STurnLeft);
	EXPECT_TRUE(Entry.AnimationStates[2].bOnDemand);
	EXPECT_EQ(Entry.AnimationStates[3].State, SIdle);
	// The answer is the enumeration value, 2 for Run, and not a position in the setup's array.
	EXPECT_EQ(Manager->FindStateByName(Skeleton, TEXT("Run")), int32(SRun));
	EXPECT_FALSE(UAnimationSharingManager::CreateAnimationSharingManager(World->GetWorld(), Setup)) << "one manager per world";
}

TEST_F(AnimationSharing, UnknownStateNamesWarnAndChangeNothing)
{
	// Capturing starts before the load, because the warning about the unknown name is raised while
	// the asset loads.
	FScopedLogCapture Log;
	const UAnimationSharingSetup* Bad = Load<UAnimationSharingSetup>(TEXT("ASS_SharingUnknownState"));
	ASSERT_NE(Bad, nullptr);
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("unknown state name \"Sprint\"")));
	ASSERT_EQ(Bad->SkeletonSettings.Num(), 1);
	ASSERT_EQ(Bad->SkeletonSettings[0].AnimationStates.Num(), 1) << "the unknown entry is left out";
	EXPECT_EQ(Bad->SkeletonSettings[0].AnimationStates[0].State, SRun);

	EXPECT_EQ(Manager->FindStateByName(Skeleton, TEXT("Sprint")), INDEX_NONE);
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("no state named Sprint")));

	// A processor reporting a state the setup lacks: a warning, the actor keeps its state.
	ASharingTestActor* Actor = SpawnRegistered();
	// Crouch has a value in the enumeration, 4, but no entry in the setup, so the processor's
	// answer cannot be carried out.
	Actor->WantedState = int32(ESharingTestStates::Crouch);
	World->Step(3);
	EXPECT_EQ(Manager->GetActorState(Actor), int32(SWalk));
	EXPECT_TRUE(Listener->Events.IsEmpty());
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("state 4 is not set up")));
}

TEST_F(AnimationSharing, RegistrationNeedsASkeletonTheSetupKnows)
{
	// One way of registering and its outcome. A null Mesh means no mesh asset; bWithOtherSkeleton
	// registers a suitable mesh under a skeleton the setup does not know.
	struct FCase
	{
		const char* What;
		const TCHAR* Mesh;
		bool bWithOtherSkeleton;
		bool bRegistered;
	};
	const FCase Cases[] = {
		{"mesh of the shared skeleton", TEXT("SK_Sharing"), false, true},
		{"no mesh asset", nullptr, false, false},
		{"mesh of another skeleton", TEXT("SK_Unshared"), false, false},
		{"named skeleton the setup lacks", TEXT("SK_Sharing"), true, false},
	};
	USkeletalMesh* Unshared = Load<USkeletalMesh>(TEXT("SK_Unshared"));
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		FScopedLogCapture Log;
		// Taken afresh for each case, so the count is checked as a difference.
		const int32 Before = Manager->GetNumRegisteredActors();
		ASharingTestActor* Actor = SpawnActor(Case.Mesh);
		const bool bRegistered = Case.bWithOtherSkeleton ? Manager->RegisterActorWithSkeleton(Actor, Unshared->GetSkeleton(), FUpdateActorHandle())
														 : Manager->RegisterActor(Actor, FUpdateActorHandle());
		EXPECT_EQ(bRegistered, Case.bRegistered);
		EXPECT_EQ(Manager->IsRegistered(Actor), Case.bRegistered);
		EXPECT_EQ(Manager->GetNumRegisteredActors(), Before + (Case.bRegistered ? 1 : 0));
		// The warning must appear exactly when registration is refused.
		EXPECT_EQ(Log.Contains(ELogVerbosity::Warning, TEXT("not registered")), !Case.bRegistered);
		if (Case.bRegistered)
		{
			// Not processed: the first state set up, its meshes on that state's shared pose.
			EXPECT_EQ(Manager->GetActorState(Actor), int32(SWalk));
			EXPECT_NE(Actor->Mesh->GetLeaderPoseComponent(), nullptr);
			// The test does not fix which of the two walk copies the manager picks, so either
			// leader is accepted.
			EXPECT_TRUE(Actor->Mesh->GetLeaderPoseComponent() == Manager->GetStateLeader(Skeleton, SWalk, 0)
				|| Actor->Mesh->GetLeaderPoseComponent() == Manager->GetStateLeader(Skeleton, SWalk, 1));
			EXPECT_TRUE(Manager->RegisterActor(Actor, FUpdateActorHandle())) << "again: still registered, nothing added";
			EXPECT_EQ(Manager->GetNumRegisteredActors(), Before + 1);
			// Unregistering also has to release the mesh from the shared pose, or it would go on
			// following the leader.
			Manager->UnregisterActor(Actor);
			EXPECT_FALSE(Manager->IsRegistered(Actor));
			EXPECT_EQ(Actor->Mesh->GetLeaderPoseComponent(), nullptr);
		}
		else
		{
			// A refused actor's mesh is left on its own pose.
			EXPECT_EQ(Actor->Mesh->GetLeaderPoseComponent(), nullptr);
		}
	}
}

TEST_F(AnimationSharing, AProcessorChangesOneActorsStateWithOneEvent)
{
	ASharingTestActor* Changing = SpawnRegistered();
	ASharingTestActor* Staying = SpawnRegistered();
	int32 Callbacks = 0;
	int32 CallbackState = -1;
	ASharingTestActor* WithCallback = SpawnActor();
	// The lambda writes to this test's locals by reference, so it may run only while the test body
	// does.
	ASSERT_TRUE(Manager->RegisterActor(WithCallback, FUpdateActorHandle::CreateLambda([&](int32 State) { ++Callbacks; CallbackState = State; })));
	World->Step();
	// The number of queries so far is kept as a base, so the next check measures a single frame.
	const int32 ProcessedBefore = Changing->TimesProcessed;
	EXPECT_GE(ProcessedBefore, 1);

	// One of three registered actors changes its wish; the other two keep -1 and must cause
	// neither an event nor a callback.
	Changing->WantedState = SRun;
	World->Step();
	EXPECT_EQ(Changing->TimesProcessed, ProcessedBefore + 1) << "asked once per frame";
	ASSERT_EQ(Listener->Events.Num(), 1);
	EXPECT_EQ(Listener->Events[0].Actor, Changing);
	EXPECT_EQ(Listener->Events[0].PreviousState, SWalk);
	EXPECT_EQ(Listener->Events[0].NewState, SRun);
	EXPECT_EQ(Manager->GetActorState(Changing), int32(SRun));
	EXPECT_EQ(Manager->GetActorState(Staying), int32(SWalk));
	EXPECT_EQ(Changing->Mesh->GetLeaderPoseComponent(), Manager->GetStateLeader(Skeleton, SRun));
	// The callback belongs to WithCallback alone, so another actor's change does not reach it.
	EXPECT_EQ(Callbacks, 0);

	World->Step(5);
	EXPECT_EQ(Listener->Events.Num(), 1) << "a state held is not announced again";

	WithCallback->WantedState = SRun;
	World->Step();
	EXPECT_EQ(Callbacks, 1);
	EXPECT_EQ(CallbackState, int32(SRun));
	// The change that ran the callback was announced to the listener as well.
	EXPECT_EQ(Listener->Events.Num(), 2);
}

TEST_F(AnimationSharing, CurvesAreReadAtTheSharedPosition)
{
	ASharingTestActor* First = SpawnRegistered();
	ASharingTestActor* Second = SpawnRegistered();
	const UAnimSequence* Walking = Load<UAnimSequence>(TEXT("A_SharedWalk"));
	World->Step(20);

	// The two copies of the walk are half its length apart; the actors are on different ones.
	const float Position0 = Manager->GetStatePlayPosition(Skeleton, SWalk, 0);
	const float Position1 = Manager->GetStatePlayPosition(Skeleton, SWalk, 1);
	// The walk is 2 s long and the positions wrap. Adding 2 before Fmod keeps the value positive:
	// positions 1.5 and 0.5 give -1 + 2 = 1, the same as 0.5 and 1.5.
	EXPECT_NEAR(FMath::Fmod(Position1 - Position0 + 2.f, 2.f), 1.f, 1e-4f);
	const double Seconds = 20 * World->GetFrameSeconds();
	// Copy 0 started at 0 with the world's clock, so its position is the elapsed time wrapped at
	// the length of the walk.
	EXPECT_NEAR(Position0, FMath::Fmod(float(Seconds), 2.f), 1e-3f);

	for (ASharingTestActor* Actor : {First, Second})
	{
		const UAnimSequence* Sequence = nullptr;
		float Position = -1.f;
		ASSERT_TRUE(Manager->GetActorSharedPosition(Actor, Sequence, Position));
		EXPECT_EQ(Sequence, Walking);
		const FFloatCurve* Curve = Sequence->RawCurveData.FindCurve(SpeedCurve);
		ASSERT_NE(Curve, nullptr);
		// The speed curve starts at 100 and rises by 100 per second: at position 0.5 it reads 150.
		EXPECT_NEAR(Curve->Evaluate(Position), 100.f + 100.f * Position, 1e-2f);

		// The mesh shows the pose of the sequence at that position.
		FQuat Expected;
		ASSERT_TRUE(Sequence->GetBoneRotation(TEXT("spine"), Position, Expected));
		const int32 Spine = Actor->Mesh->GetBoneIndex(TEXT("spine"));
		ASSERT_NE(Spine, INDEX_NONE);
		EXPECT_TRUE(Actor->Mesh->GetComponentSpaceTransforms()[Spine].GetRotation().Equals(Expected, 1e-3f))
			<< "at " << Position << ": " << *Actor->Mesh->GetComponentSpaceTransforms()[Spine].GetRotation().Rotator().ToString();
	}
	const UAnimSequence* Sequence = nullptr;
	float PositionFirst = 0.f;
	float PositionSecond = 0.f;
	Manager->GetActorSharedPosition(First, Sequence, PositionFirst);
	Manager->GetActorSharedPosition(Second, Sequence, PositionSecond);
	// Positions within one 2 s loop that lie half a loop apart differ by 1, so 0.5 clearly tells
	// them from two actors on the same copy.
	EXPECT_GT(FMath::Abs(PositionFirst - PositionSecond), 0.5f) << "not in lockstep";
}

TEST_F(AnimationSharing, AOneShotStateReturnsToTheStateBefore)
{
	ASharingTestActor* Actor = SpawnRegistered();
	Actor->WantedState = STurnLeft;
	World->Step();
	// The wish lasts one frame. With -1 the processor decides nothing more, so the return to Walk
	// has to come from the one-shot ending by itself.
	Actor->WantedState = -1;
	ASSERT_EQ(Listener->Events.Num(), 1);
	EXPECT_EQ(Listener->Events[0].NewState, STurnLeft);

	World->Step(10);
	const UAnimSequence* Sequence = nullptr;
	float Position = -1.f;
	ASSERT_TRUE(Manager->GetActorSharedPosition(Actor, Sequence, Position));
	// Position counts from the frame that entered the state: that frame is at 0 and ten further
	// ones follow.
	EXPECT_NEAR(Position, float(10 * World->GetFrameSeconds()), 1e-3f) << "the actor's own time in the one-shot";
	// The yaw curve rises by 20 per second from zero.
	EXPECT_EQ(Sequence->RawCurveData.FindCurve(TEXT("RootMotion_YawRotation"))->Evaluate(Position), 20.f * Position);

	// Enough extra time for the turn to run out, which adds the second event.
	World->AdvanceSeconds(0.5);
	ASSERT_EQ(Listener->Events.Num(), 2);
	EXPECT_EQ(Listener->Events[1].PreviousState, STurnLeft);
	EXPECT_EQ(Listener->Events[1].NewState, SWalk);
	EXPECT_EQ(Manager->GetActorState(Actor), int32(SWalk));
}

TEST_F(AnimationSharing, DestroyedActorsAreDroppedAndNeverNamed)
{
	ASharingTestActor* Destroyed = SpawnRegistered();
	ASharingTestActor* Kept = SpawnRegistered();
	// The wish is set before the actor is destroyed, so a change would be due in the next frame if
	// the actor were still processed.
	Destroyed->WantedState = SRun;
	Destroyed->Destroy();
	World->Step();
	EXPECT_EQ(Manager->GetNumRegisteredActors(), 1);
	EXPECT_TRUE(Manager->IsRegistered(Kept));
	EXPECT_TRUE(Listener->Events.IsEmpty());

	// An actor destroyed by a handler of this frame's first change is not named by the second.
	ASharingTestActor* Victim = SpawnRegistered();
	Kept->WantedState = SRun;
	Victim->WantedState = SRun;
	// Both actors are due to change in the same frame. Kept was registered first and its event
	// comes first; the listener then destroys Victim while the manager is still working through
	// that frame.
	Listener->DestroyOnEvent = Victim;
	World->Step();
	ASSERT_EQ(Listener->Events.Num(), 1);
	EXPECT_EQ(Listener->Events[0].Actor, Kept);
	// A further frame confirms that Victim is gone from the count and that no late event names it.
	World->Step();
	EXPECT_EQ(Manager->GetNumRegisteredActors(), 1);
	EXPECT_EQ(Listener->Events.Num(), 1);
}

TEST_F(AnimationSharing, ReinitialisingKeepsActorsWhoseSkeletonStaysSetUp)
{
	ASharingTestActor* Actor = SpawnRegistered();
	Actor->WantedState = SRun;
	World->Step();

	// Its one usable entry is Run, the state the actor is already in, so the actor can keep its
	// state under the new setup.
	UAnimationSharingSetup* RunOnly = Load<UAnimationSharingSetup>(TEXT("ASS_SharingUnknownState"));
	Manager->Initialise(RunOnly);
	EXPECT_EQ(Manager->GetSetup(), RunOnly);
	EXPECT_TRUE(Manager->IsRegistered(Actor));
	EXPECT_EQ(Manager->GetActorState(Actor), int32(SRun));
	// The leader is asked for again after Initialise, so the mesh has to follow the one the
	// manager now uses.
	EXPECT_EQ(Actor->Mesh->GetLeaderPoseComponent(), Manager->GetStateLeader(Skeleton, SRun));

	FScopedLogCapture Log;
	// A setup without skeletons has no place for the actor: it is dropped with a warning and its
	// mesh is released from the shared pose.
	UAnimationSharingSetup* Empty = NewObject<UAnimationSharingSetup>(Manager);
	Manager->Initialise(Empty);
	EXPECT_FALSE(Manager->IsRegistered(Actor));
	EXPECT_EQ(Actor->Mesh->GetLeaderPoseComponent(), nullptr);
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("not registered")));
}
}
