// The dynamic level sequence on real sequences, traces and overlaps: bindings by tag handed to the
// place's cutscene, a blocked camera cut switched to a free camera of its tag and given back when
// the cuts end, only the last of two cuts in a frame tested, the pawns in the area, and the end of
// it all when the place dies or its cutscene is over.

#include "CutsceneWorldTest.h"

#include "CineCamera/CineCameraActor.h"
#include "CineCamera/CineCameraComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/BoxComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "LevelFlow/Cutscenes/CutsceneTrigger.h"
#include "LevelFlow/Cutscenes/DynamicLevelSequenceComponent.h"
#include "LevelSequence/LevelSequence.h"
#include "LevelSequence/LevelSequenceActor.h"
#include "LevelSequence/LevelSequencePlayer.h"
#include "LevelSequence/MovieScene.h"
#include "LevelSequence/MovieSceneCameraCutSection.h"
#include "LevelSequence/MovieSceneCameraCutTrack.h"
#include "ScopedMountPoint.h"
#include "TestWorld.h"

#include <functional>
#include <gtest/gtest.h>

namespace DynamicLevelSequenceTests
{
// The place stands 2000 units from the origin, where the player waits, so the player is outside
// its area until a test moves them there.
const FVector PlaceLocation(2000.0, 0.0, 100.0);

// Tests share this fixture: a place is spawned with its sequence, then tagged cameras, walls and
// pawns around it, and the world is stepped so that cuts and overlaps take effect. Cut and
// BindingOf read the camera bindings back from the sequence being played.
class FDynamicLevelSequenceTest : public FCutsceneWorldTest
{
protected:
	void SetUp() override { OpenCutsceneWorld(); }
	void TearDown() override { CloseCutsceneWorld(); }

	// The default type has the cutscene end its tracking; the last test passes the variant with
	// health instead. The sequence is only named here as a soft path, and a test may still clear
	// it before playing.
	template<class T = ADynamicSequenceTestPlace>
	T* SpawnPlace()
	{
		T* Place = World->Spawn<T>(T::StaticClass(), FTransform(PlaceLocation));
		EXPECT_NE(Place, nullptr);
		if (Place)
		{
			Place->Sequence->DynamicSequence = FSoftObjectPath(TEXT("/Test/Sequences/LS_Dynamic.LS_Dynamic"));
		}
		return Place;
	}

	ACineCameraActor* SpawnCamera(const TCHAR* Tag, const FVector& Location)
	{
		ACineCameraActor* Camera = World->Spawn<ACineCameraActor>(ACineCameraActor::StaticClass(), FTransform(Location));
		EXPECT_NE(Camera, nullptr);
		Camera->Tags.Add(Tag);
		return Camera;
	}

	// A wall across the line from Location to the place.
	void BlockFrom(const FVector& Location)
	{
		// The wall stands halfway. From (2000, -900, 100) the middle is (2000, -450, 100), which
		// leaves the camera on the opposite side with a clear line.
		const FVector Middle = (Location + PlaceLocation) * 0.5;
		ACutsceneTestWall* Wall = World->Spawn<ACutsceneTestWall>(ACutsceneTestWall::StaticClass(), FTransform(Middle));
		const FVector Across = (Location - PlaceLocation).GetSafeNormal();
		// The box is thin along the line and wide across it. A camera at (1100, 0, 100) gives a
		// direction of (-1, 0, 0), so X gets the 20; one at Y -900 gives X 0, so Y gets it. This
		// fits only lines that run along X or Y, since the wall is never rotated.
		Wall->Box->SetBoxExtent(FMath::Abs(Across.X) > 0.5 ? FVector(20.0, 400.0, 400.0) : FVector(400.0, 20.0, 400.0));
	}

	ACutsceneTestPawn* SpawnPawn(const FVector& Location)
	{
		FActorSpawnParameters Params;
		// Pawns are put right at the place, at times on top of the player, so the spawn must not
		// be refused or moved aside because of a collision.
		Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		return World->Spawn<ACutsceneTestPawn>(ACutsceneTestPawn::StaticClass(), FTransform(Location), Params);
	}

	FDynamicSequenceConfig ConfigFor(AActor* Enemy) const
	{
		FDynamicSequenceConfig Config;
		Config.DynamicBindings.Add({FName(TEXT("Enemy")), Enemy});
		// The tags name groups of bindings in the sequence, not actors: CameraA and CameraB each
		// have two cameras to choose from.
		Config.CameraBindingTags = {FName(TEXT("CameraA")), FName(TEXT("CameraB"))};
		return Config;
	}

	// Gives null when nothing has been played or the sequence has no camera cuts. The index itself
	// is not checked, so it must be that of an existing section.
	UMovieSceneCameraCutSection* Cut(const UDynamicLevelSequenceComponent* Sequence, int32 Index) const
	{
		const ULevelSequencePlayer* Player = Sequence->GetSequencePlayer();
		const UMovieSceneSequence* Played = Player ? Player->GetSequence() : nullptr;
		const UMovieSceneCameraCutTrack* Track = Played ? Played->GetMovieScene()->GetCameraCutTrack() : nullptr;
		return Track ? Cast<UMovieSceneCameraCutSection>(Track->GetAllSections()[Index]) : nullptr;
	}

	// Needs a sequence player, so it may be called only after PlayDynamicLevelSequence. The index
	// picks among bindings sharing a tag: for CameraA, 0 is the camera tagged DynCamA1 and 1 is
	// DynCamA2.
	FMovieSceneObjectBindingID BindingOf(const UDynamicLevelSequenceComponent* Sequence, const TCHAR* Tag, int32 Index) const
	{
		return Sequence->GetSequencePlayer()->GetSequence()->FindBindingsByTag(FName(Tag))[Index];
	}

	// The condition is checked before each step, so one that already holds costs no frame, and
	// once more after the last step. The frame limit makes a condition that never comes true fail
	// the test instead of hanging it.
	bool StepUntil(const std::function<bool()>& Done, int32 Frames = 300)
	{
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			if (Done())
			{
				return true;
			}
			World->Step(1);
		}
		return Done();
	}

};

TEST_F(FDynamicLevelSequenceTest, ItBindsTheGivenActorsByTagAndHandsTheSequenceToThePlacesCutscene)
{
	ADynamicSequenceTestPlace* Place = SpawnPlace();
	AActor* Prop = World->Spawn<AActor>();
	// This actor is not in the config, so finding it under Prop below shows that bindings the
	// config leaves alone still resolve.
	Prop->Tags.Add(TEXT("DynamicProp"));
	ACutsceneTestPawn* Enemy = SpawnPawn(PlaceLocation);
	World->Step(1);
	EXPECT_EQ(Place->Sequence->GetBoundActor(TEXT("Enemy")), nullptr) << "nothing played yet";

	Place->Sequence->PlayDynamicLevelSequence(ConfigFor(Enemy));
	// No step is made between the play call and these checks: the actor, the bindings and the
	// hand-over to the trigger must all be ready when the call returns.
	ALevelSequenceActor* Actor = Place->Sequence->GetSequenceActor();
	ASSERT_NE(Actor, nullptr);
	EXPECT_EQ(Actor->GetActorLocation(), FVector::ZeroVector);
	EXPECT_EQ(Actor->GetSequence()->GetPathName(), TEXT("/Test/Sequences/LS_Dynamic.LS_Dynamic"));
	EXPECT_EQ(Place->Cutscene->LevelSequenceActor, Actor) << "handed to the trigger";
	EXPECT_TRUE(Place->Cutscene->IsStartingCutscene()) << "and the cutscene runs";
	EXPECT_EQ(Place->Sequence->GetBoundActor(TEXT("Enemy")), Enemy) << "the binding given";
	EXPECT_EQ(Place->Sequence->GetBoundActor(TEXT("Prop")), Prop) << "the sequence's own";
	EXPECT_EQ(Place->Sequence->GetBoundActor(TEXT("Nobody")), nullptr);
	EXPECT_EQ(Place->Sequence->GetPlayedConfig().CameraBindingTags.Num(), 2);

	// Without an asset, or without a trigger on the owner, nothing is spawned.
	ADynamicSequenceTestPlace* Empty = SpawnPlace();
	// Each of the two lacks exactly one thing: this place has a trigger but no sequence, while the
	// lone component has a sequence but an owner without a trigger.
	Empty->Sequence->DynamicSequence.Reset();
	AActor* Bare = World->Spawn<AActor>();
	UDynamicLevelSequenceComponent* Lone = NewObject<UDynamicLevelSequenceComponent>(Bare);
	Lone->DynamicSequence = FSoftObjectPath(TEXT("/Test/Sequences/LS_Dynamic.LS_Dynamic"));
	Lone->RegisterComponent();
	World->Step(1);
	Empty->Sequence->PlayDynamicLevelSequence(ConfigFor(Enemy));
	Lone->PlayDynamicLevelSequence(ConfigFor(Enemy));
	EXPECT_EQ(Empty->Sequence->GetSequenceActor(), nullptr);
	EXPECT_EQ(Lone->GetSequenceActor(), nullptr);
}

TEST_F(FDynamicLevelSequenceTest, ABlockedCutSwitchesToAFreeCameraOfItsTagAndGetsItsCameraBackAtTheEnd)
{
	ADynamicSequenceTestPlace* Place = SpawnPlace();
	// Without the delay the sequence starts inside the play call, so the first cut has already
	// happened when the view target is checked below.
	Place->Cutscene->PreCutsceneDelay = 0.f;
	const FVector BlockedA(2000.0, -900.0, 100.0);
	ACineCameraActor* A1 = SpawnCamera(TEXT("DynCamA1"), BlockedA);
	ACineCameraActor* A2 = SpawnCamera(TEXT("DynCamA2"), FVector(2000.0, 900.0, 100.0));
	ACineCameraActor* B1 = SpawnCamera(TEXT("DynCamB1"), FVector(1100.0, 0.0, 100.0));
	SpawnCamera(TEXT("DynCamB2"), FVector(2900.0, 0.0, 100.0));
	BlockFrom(BlockedA);
	ACutsceneTestPawn* Enemy = SpawnPawn(PlaceLocation);
	World->Step(1);

	Place->Sequence->PlayDynamicLevelSequence(ConfigFor(Enemy));
	ULevelSequencePlayer* SequencePlayer = Place->Sequence->GetSequencePlayer();
	ASSERT_TRUE(SequencePlayer && SequencePlayer->IsPlaying()) << "no widget: the trigger plays it";
	// The section is kept in a variable because it is read again after playback has stopped.
	UMovieSceneCameraCutSection* First = Cut(Place->Sequence, 0);
	ASSERT_NE(First, nullptr);
	const FMovieSceneObjectBindingID A1Id = BindingOf(Place->Sequence, TEXT("CameraA"), 0);
	const FMovieSceneObjectBindingID A2Id = BindingOf(Place->Sequence, TEXT("CameraA"), 1);
	EXPECT_EQ(Controller->GetViewTarget(), A1);
	EXPECT_EQ(First->GetCameraBindingID(), A1Id) << "the view is tested a frame after the cut";

	// The switch takes two frames: the first step tests the view from A1, finds the wall and
	// rewrites the section's binding to A2; the second evaluates the changed cut and moves the
	// view target.
	World->Step(1);
	EXPECT_EQ(First->GetCameraBindingID(), A2Id);
	World->Step(1);
	EXPECT_EQ(Controller->GetViewTarget(), A2) << "the cut looks through the free camera";

	ASSERT_TRUE(StepUntil([&] { return Controller->GetViewTarget() == B1; }));
	// The view is tested one frame after the cut, so after two steps an unchanged binding means
	// that B1 was tested and kept, not that the test is still to come.
	World->Step(2);
	EXPECT_EQ(Cut(Place->Sequence, 1)->GetCameraBindingID(), BindingOf(Place->Sequence, TEXT("CameraB"), 0)) << "a free view is kept";

	ASSERT_TRUE(StepUntil([&] { return !SequencePlayer->IsPlaying(); }));
	// The sequence played is the loaded asset itself, so a binding left switched would carry over
	// into the next play of it.
	EXPECT_EQ(First->GetCameraBindingID(), A1Id) << "given back when the cuts end";
}

TEST_F(FDynamicLevelSequenceTest, OfTwoCutsInOneFrameOnlyTheLastIsTested)
{
	ADynamicSequenceTestPlace* Place = SpawnPlace();
	const FVector BlockedA(2000.0, -900.0, 100.0);
	// Both first cameras are blocked here, so a cut that keeps its binding can only be one that
	// was not tested.
	const FVector BlockedB(1100.0, 0.0, 100.0);
	ACineCameraActor* A1 = SpawnCamera(TEXT("DynCamA1"), BlockedA);
	SpawnCamera(TEXT("DynCamA2"), FVector(2000.0, 900.0, 100.0));
	ACineCameraActor* B1 = SpawnCamera(TEXT("DynCamB1"), BlockedB);
	SpawnCamera(TEXT("DynCamB2"), FVector(2900.0, 0.0, 100.0));
	BlockFrom(BlockedA);
	BlockFrom(BlockedB);
	ACutsceneTestPawn* Enemy = SpawnPawn(PlaceLocation);
	World->Step(1);

	// The cutscene waits its second before playing: the cuts here are the only ones.
	Place->Sequence->PlayDynamicLevelSequence(ConfigFor(Enemy));
	ULevelSequencePlayer* SequencePlayer = Place->Sequence->GetSequencePlayer();
	ASSERT_FALSE(SequencePlayer->IsPlaying());
	// The cuts are announced by hand with no step between them, which puts both in the same frame.
	// The second replaces the first as the one waiting to be tested.
	SequencePlayer->OnCameraCut.Broadcast(A1->GetCineCameraComponent());
	SequencePlayer->OnCameraCut.Broadcast(B1->GetCineCameraComponent());
	World->Step(1);
	// CameraA stays on its blocked camera because its cut was overtaken; CameraB moves from index
	// 0 to the free camera at index 1.
	EXPECT_EQ(Cut(Place->Sequence, 0)->GetCameraBindingID(), BindingOf(Place->Sequence, TEXT("CameraA"), 0));
	EXPECT_EQ(Cut(Place->Sequence, 1)->GetCameraBindingID(), BindingOf(Place->Sequence, TEXT("CameraB"), 1));

	// A switched cut switched again: the record keeps the camera from just before the last switch.
	SequencePlayer->OnCameraCut.Broadcast(B1->GetCineCameraComponent());
	World->Step(1);
	// A cut to no camera stands for the end of the cuts. The binding is read without another step,
	// so it must be given back during the broadcast.
	SequencePlayer->OnCameraCut.Broadcast(nullptr);
	EXPECT_EQ(Cut(Place->Sequence, 1)->GetCameraBindingID(), BindingOf(Place->Sequence, TEXT("CameraB"), 0));
}

TEST_F(FDynamicLevelSequenceTest, TheAreaListsEachPawnOnceAndThePlayersThrowerWhileThePlayerIsIn)
{
	// Spawned before the place, this pawn is already inside when the area comes into being and
	// does not enter it later.
	ACutsceneTestPawn* Early = SpawnPawn(PlaceLocation + FVector(100.0, 0.0, 0.0));
	ADynamicSequenceTestPlace* Place = SpawnPlace();
	World->Step(2);
	EXPECT_EQ(Place->Sequence->GetTriggerComponent(), Place->Area) << "found by its name, whatever its case";
	EXPECT_EQ(Place->Area->GetCollisionProfileName(), FName(TEXT("OverlapOnlyPawn")));
	EXPECT_EQ(Place->Sequence->GetPawnsInsideTrigger(), TArray<APawn*>{Early}) << "found by the sweep at begin-play";

	// This one starts outside and is moved in after a step, so it is picked up by entering. The
	// lists are compared in order, and the pawn that came first stays first.
	ACutsceneTestPawn* Late = SpawnPawn(FVector(0.0, 2000.0, 100.0));
	World->Step(1);
	Late->SetActorLocation(PlaceLocation + FVector(-100.0, 0.0, 0.0));
	World->Step(1);
	EXPECT_EQ(Place->Sequence->GetPawnsInsideTrigger(), (TArray<APawn*>{Early, Late})) << "two bodies, listed once";
	Early->SetActorLocation(FVector(0.0, -2000.0, 100.0));
	World->Step(1);
	EXPECT_EQ(Place->Sequence->GetPawnsInsideTrigger(), TArray<APawn*>{Late});

	EXPECT_EQ(Place->Sequence->GetPlayerThrowerComponent(), nullptr);
	// The player is set 100 units to the side, inside the area but clear of the pawn still
	// standing there.
	Player->SetActorLocation(PlaceLocation + FVector(0.0, 100.0, 0.0));
	World->Step(1);
	EXPECT_EQ(Place->Sequence->GetPlayerThrowerComponent(), Player->Thrower);
	EXPECT_EQ(Place->Sequence->GetPawnsInsideTrigger(), TArray<APawn*>{Late}) << "the player is no pawn of the area";
	Player->SetActorLocation(FVector::ZeroVector);
	World->Step(1);
	EXPECT_EQ(Place->Sequence->GetPlayerThrowerComponent(), nullptr);
}

TEST_F(FDynamicLevelSequenceTest, ThePlacesDeathALoadAsDeadOrItsFinishedCutsceneSwitchTheAreaOff)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bWithHealth;
		// Each ending takes the base place type, so one table serves the places with health and
		// those without.
		std::function<void(ADynamicSequenceTestPlace&)> End;
	};
	const TArray<FCase> Cases = {
		{TEXT("death"), true, [](ADynamicSequenceTestPlace& Place) { Place.Health->OnDeath.Broadcast(nullptr); }},
		{TEXT("loaded as dead"), true, [](ADynamicSequenceTestPlace& Place) { Place.Health->OnLoadedAsDead.Broadcast(); }},
		{TEXT("no health: the cutscene's end"), false, [](ADynamicSequenceTestPlace& Place) { Place.Cutscene->OnCutsceneFinished.Broadcast(); }},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ADynamicSequenceTestPlace* Place = Case.bWithHealth ? SpawnPlace<ADynamicSequenceTestPlaceWithHealth>() : SpawnPlace();
		Player->SetActorLocation(PlaceLocation);
		World->Step(2);
		// The player must be tracked first, or the null thrower checked after the ending would
		// prove nothing.
		ASSERT_EQ(Place->Sequence->GetPlayerThrowerComponent(), Player->Thrower);

		Case.End(*Place);
		// Both checks come before any step: the ending must forget the player and switch off the
		// area's collision within the broadcast.
		EXPECT_EQ(Place->Sequence->GetPlayerThrowerComponent(), nullptr);
		EXPECT_EQ(Place->Area->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
		ACutsceneTestPawn* Pawn = SpawnPawn(PlaceLocation);
		// The player leaves and comes back, and a new pawn stands inside, so there are fresh
		// chances to overlap that an area still switched on would pick up.
		Player->SetActorLocation(FVector::ZeroVector);
		World->Step(1);
		Player->SetActorLocation(PlaceLocation);
		World->Step(1);
		EXPECT_EQ(Place->Sequence->GetPlayerThrowerComponent(), nullptr) << "nothing is tracked any more";
		EXPECT_TRUE(Place->Sequence->GetPawnsInsideTrigger().IsEmpty());
		// Every case uses the same spot and the same player, so the pawn and the place are removed
		// and the player sent back before the next one starts.
		Pawn->Destroy();
		Place->Destroy();
		Player->SetActorLocation(FVector::ZeroVector);
		World->Step(1);
	}

	// A place that has had none of these keeps tracking its area.
	ADynamicSequenceTestPlace* Living = SpawnPlace();
	// This is the counterpart to the cases above: it shows that the collision is on after
	// begin-play and that NoCollision there came from the endings.
	World->Step(1);
	EXPECT_NE(Living->Area->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
}
} // namespace DynamicLevelSequenceTests
