// The engine, asset and UI utilities of the global function library, on real content, widgets,
// components and a ticking world.

#include "Camera/CameraComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/GridPanel.h"
#include "Components/Image.h"
#include "Components/SkyLightComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Components/WidgetComponent.h"
#include "Content/ContentLoader.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/Canvas.h"
#include "Engine/DataTable.h"
#include "Engine/Font.h"
#include "Engine/TextureCube.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "HAL/IConsoleManager.h"
#include "Landscape/Landscape.h"
#include "Landscape/LandscapeComponent.h"
#include "LevelSequence/LevelSequence.h"
#include "LevelSequence/LevelSequenceActor.h"
#include "LevelSequence/LevelSequencePlayer.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "NavigationSystem/NavAreas/NavArea_Null.h"
#include "NavigationSystem/NavModifierComponent.h"
#include "Player/DetectiveMode/DetectiveModeTargetComponent.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "ScopedMountPoint.h"
#include "Sound/SoundWave.h"
#include "TestWorld.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UtilitiesTestTypes.h"
#include "Weapons/Weapon.h"

#include <gtest/gtest.h>

using Lib = UGlobalFunctionLibrary;

namespace UtilitiesTestsPrivate
{
// Names the game mode whose game state class is AMyGameState; the weapon board test gets its
// progression manager from a world built this way.
FTestWorldOptions UtilitiesWorld()
{
	FTestWorldOptions Options;
	Options.GameModeClass = AUtilitiesTestGameMode::StaticClass();
	return Options;
}

// Gives -1 when the slot holds no dynamic instance. The tests expect 0, 1 or 75, so a missing
// instance cannot pass for a written value.
float Scalar(const UMeshComponent* Mesh, int32 Slot, const TCHAR* Name)
{
	const UMaterialInstanceDynamic* Dynamic = Cast<UMaterialInstanceDynamic>(Mesh->GetMaterial(Slot));
	return Dynamic ? Dynamic->K2_GetScalarParameterValue(Name) : -1.f;
}
}

TEST(Utilities, LoadsByPathHonourTheRequiredClass)
{
	MountTestFixtureContent();
	struct FCase
	{
		const char* What;
		UClass* Required;
		const TCHAR* Path;
		bool bLoads;
	};
	// A path can name a real class and still give null: BP_UtilityProp_C loads when an actor is
	// required, but not when a component is. The ending _C names the generated class, not the
	// blueprint asset.
	const FCase ClassCases[] = {
		{"blueprint class as an actor", AActor::StaticClass(), TEXT("/Test/Utilities/BP_UtilityProp.BP_UtilityProp_C"), true},
		{"blueprint class as a component", UActorComponent::StaticClass(), TEXT("/Test/Utilities/BP_UtilityProp.BP_UtilityProp_C"), false},
		{"native class", UActorComponent::StaticClass(), TEXT("/Script/Game.DetectiveModeTargetComponent"), true},
		{"empty path", AActor::StaticClass(), TEXT(""), false},
		{"missing asset", AActor::StaticClass(), TEXT("/Test/Utilities/BP_Nowhere.BP_Nowhere_C"), false},
	};
	for (const FCase& Case : ClassCases)
	{
		UClass* Loaded = Lib::LoadClassFromAssetPath(Case.Required, Case.Path);
		EXPECT_EQ(Loaded != nullptr, Case.bLoads) << Case.What;
		if (Loaded)
		{
			EXPECT_TRUE(Loaded->IsChildOf(Case.Required)) << Case.What;
		}
	}

	const FCase ObjectCases[] = {
		{"sound as a sound", USoundWave::StaticClass(), TEXT("/Test/Audio/SW_OneSecond"), true},
		{"sound as a table", UDataTable::StaticClass(), TEXT("/Test/Audio/SW_OneSecond"), false},
		{"empty path", USoundWave::StaticClass(), TEXT(""), false},
	};
	for (const FCase& Case : ObjectCases)
	{
		UObject* Loaded = Lib::LoadObjectFromAssetPath(Case.Required, Case.Path);
		EXPECT_EQ(Loaded != nullptr, Case.bLoads) << Case.What;
	}
	// Pointers are compared: the library must hand back the very object the engine finds under
	// that path, not a second copy.
	EXPECT_EQ(Lib::LoadObjectFromAssetPath(USoundWave::StaticClass(), TEXT("/Test/Audio/SW_OneSecond")),
		LoadObject<USoundWave>(nullptr, TEXT("/Test/Audio/SW_OneSecond")));
}

TEST(Utilities, PropertiesAreReadByNameAndKind)
{
	// The child class is used so that ChildCount is found on the class itself and the other names
	// on its parent.
	UUtilityPropertyHolderChild* Holder = NewObject<UUtilityPropertyHolderChild>();
	struct FCase
	{
		const TCHAR* Name;
		EMyPropertyType Type;
		int32 Int;
		float Float;
		bool Bool;
	};
	// Each case lists all three value fields, because those that do not fit the kind must stay at
	// zero: Speed gives Int 0, Float 1.5 and Bool false.
	const FCase Cases[] = {
		{TEXT("Count"), EMyPropertyType::Integer, 3, 0.f, false},
		{TEXT("ChildCount"), EMyPropertyType::Integer, 8, 0.f, false},
		{TEXT("Speed"), EMyPropertyType::Float, 0, 1.5f, false},
		{TEXT("bPlain"), EMyPropertyType::Boolean, 0, 0.f, false},
		{TEXT("bBitA"), EMyPropertyType::Boolean, 0, 0.f, false},
		{TEXT("bBitB"), EMyPropertyType::Boolean, 0, 0.f, true},
		// Kinds the library does not handle keep their name but say nothing more.
		{TEXT("Level"), EMyPropertyType::Undefined, 0, 0.f, false},
		{TEXT("Tag"), EMyPropertyType::Undefined, 0, 0.f, false},
	};
	for (const FCase& Case : Cases)
	{
		const FMyProperty Got = Lib::LowLevelGetProperty(Holder, Case.Name);
		EXPECT_EQ(Got.PropertyName, FName(Case.Name)) << *FString(Case.Name);
		EXPECT_EQ(Got.Type, Case.Type) << *FString(Case.Name);
		EXPECT_EQ(Got.IntValue, Case.Int) << *FString(Case.Name);
		EXPECT_EQ(Got.FloatValue, Case.Float) << *FString(Case.Name);
		EXPECT_EQ(Got.BoolValue, Case.Bool) << *FString(Case.Name);
	}

	// An unknown name and a null object answer alike, with no name and Undefined. The empty name
	// is what sets them apart from Level and Tag, which are Undefined too.
	for (const FMyProperty& Missing : {Lib::LowLevelGetProperty(Holder, TEXT("Nope")), Lib::LowLevelGetProperty(nullptr, TEXT("Count"))})
	{
		EXPECT_TRUE(Missing.PropertyName.IsNone());
		EXPECT_EQ(Missing.Type, EMyPropertyType::Undefined);
	}
}

TEST(Utilities, PropertiesAreWrittenByTheirOwnKind)
{
	UUtilityPropertyHolder* Holder = NewObject<UUtilityPropertyHolder>();
	// Fills the three value fields independently of the type, so a record can contradict its
	// property and the value that arrives shows which field was used.
	auto Write = [Holder](const TCHAR* Name, EMyPropertyType Type, int32 Int, float Float, bool Bool) {
		FMyProperty Prop;
		Prop.PropertyName = Name;
		Prop.Type = Type;
		Prop.IntValue = Int;
		Prop.FloatValue = Float;
		Prop.BoolValue = Bool;
		Lib::LowLevelSetProperty(Holder, Prop);
	};

	// The record says Integer, the property is a float: the float value is written.
	Write(TEXT("Speed"), EMyPropertyType::Integer, 40, 2.25f, true);
	EXPECT_EQ(Holder->Speed, 2.25f);
	// The opposite mismatch: Count is an int32, so it takes 12 from IntValue, although the record
	// says Float and carries 9.
	Write(TEXT("Count"), EMyPropertyType::Float, 12, 9.f, true);
	EXPECT_EQ(Holder->Count, 12);

	// A bit-field bool changes only its own bit.
	Write(TEXT("bBitA"), EMyPropertyType::Boolean, 0, 0.f, true);
	EXPECT_TRUE(Holder->bBitA);
	EXPECT_TRUE(Holder->bBitB);
	Write(TEXT("bBitB"), EMyPropertyType::Boolean, 0, 0.f, false);
	EXPECT_TRUE(Holder->bBitA);
	EXPECT_FALSE(Holder->bBitB);

	// Other kinds and unknown names are left alone.
	Write(TEXT("Level"), EMyPropertyType::Integer, 99, 99.f, true);
	Write(TEXT("Tag"), EMyPropertyType::Integer, 99, 99.f, true);
	Write(TEXT("Nope"), EMyPropertyType::Integer, 99, 99.f, true);
	Lib::LowLevelSetProperty(nullptr, FMyProperty());
	EXPECT_EQ(Holder->Level, 4);
	EXPECT_EQ(Holder->Tag, FName(TEXT("Crate")));
	// Still 12 from the earlier write, so none of the records holding 99 ended up in Count.
	EXPECT_EQ(Holder->Count, 12);
}

TEST(Utilities, BlueprintNamesDropTheLastTwoCharacters)
{
	MountTestFixtureContent();
	UClass* Blueprint = Lib::LoadClassFromAssetPath(AActor::StaticClass(), TEXT("/Test/Utilities/BP_UtilityProp.BP_UtilityProp_C"));
	ASSERT_NE(Blueprint, nullptr);
	// Cutting two characters from BP_UtilityProp_C removes the _C and leaves the name of the
	// asset.
	EXPECT_EQ(Lib::ClassToBlueprintName(Blueprint), FName(TEXT("BP_UtilityProp")));
	// A native class loses two characters as well.
	EXPECT_EQ(Lib::ClassToBlueprintName(UCanvas::StaticClass()), FName(TEXT("Canv")));
	EXPECT_TRUE(Lib::ClassToBlueprintName(nullptr).IsNone());
}

TEST(Utilities, CanvasCacheKeepsOneLiveCanvasPerName)
{
	// This canvas exists before the library is asked for it, so the lookup must adopt it instead
	// of making another with the same name. The fresh name below has no object yet and must get a
	// new one in the transient package.
	UCanvas* Existing = NewObject<UCanvas>(GetTransientPackage(), TEXT("UtilityPlacedCanvas"));
	EXPECT_EQ(Lib::GetCanvasByName(TEXT("UtilityPlacedCanvas")), Existing);

	UCanvas* Made = Lib::GetCanvasByName(TEXT("UtilityFreshCanvas"));
	ASSERT_NE(Made, nullptr);
	EXPECT_EQ(Made->GetOuter(), GetTransientPackage());
	EXPECT_EQ(Made->GetFName(), FName(TEXT("UtilityFreshCanvas")));
	EXPECT_NE(Made, Existing);

	// Nothing else refers to them; the cache keeps them alive.
	CollectGarbage();
	EXPECT_EQ(Lib::GetCanvasByName(TEXT("UtilityFreshCanvas")), Made);
	EXPECT_EQ(Lib::GetCanvasByName(TEXT("UtilityPlacedCanvas")), Existing);
	EXPECT_TRUE(IsValid(Made));
}

TEST(Utilities, TextWidthMeasuresAtTheWholeMultipleOfTheLegacySize)
{
	UFont* Font = NewObject<UFont>(GetTransientPackage());
	Font->LegacyFontSize = 20;
	// The expected sizes are measured directly on a canvas, so the test depends on the scale that
	// is chosen and not on exact glyph sizes.
	const UCanvas* Canvas = Lib::GetCanvasByName(TEXT("CanvasObject"));
	float OneX = 0.f, OneY = 0.f;
	Canvas->TextSize(Font, TEXT("Hello"), OneX, OneY, 1.f, 1.f);
	// With a width of 0 the comparisons below would hold at any scale, so the test stops here.
	ASSERT_GT(OneX, 0.f);

	struct FCase
	{
		int32 FontSize;
		float Scale;
	};
	// 45 / 20 is 2, not 2.25; below the legacy size the scale is 0.
	const FCase Cases[] = {{20, 1.f}, {45, 2.f}, {60, 3.f}, {19, 0.f}};
	for (const FCase& Case : Cases)
	{
		// Starts at -1 so that outputs left unwritten fail even for size 19, where the expected
		// size is measured at scale 0.
		float Width = -1.f, Height = -1.f;
		Lib::GetTextWidth(Font, TEXT("Hello"), Width, Height, Case.FontSize);
		float ExpectedX = 0.f, ExpectedY = 0.f;
		Canvas->TextSize(Font, TEXT("Hello"), ExpectedX, ExpectedY, Case.Scale, Case.Scale);
		EXPECT_FLOAT_EQ(Width, ExpectedX) << Case.FontSize;
		EXPECT_FLOAT_EQ(Height, ExpectedY) << Case.FontSize;
	}
	float Width = -1.f, Height = -1.f;
	Lib::GetTextWidth(Font, TEXT("Hello"), Width, Height, 45);
	// Ties the result to the unscaled width: size 45 gives twice OneX, where an unrounded ratio
	// would give 2.25 times.
	EXPECT_FLOAT_EQ(Width, 2.f * OneX);

	// No legacy size, or no font: nothing to measure.
	Font->LegacyFontSize = 0;
	// The legacy size is the divisor, so 0 needs its own answer. Width still holds the last
	// measurement, which means a 0 here was really written.
	Lib::GetTextWidth(Font, TEXT("Hello"), Width, Height, 45);
	EXPECT_EQ(Width, 0.f);
	EXPECT_EQ(Height, 0.f);
	// Both are already 0 from the call before and would pass untouched, so they are set to -1
	// again.
	Width = Height = -1.f;
	Lib::GetTextWidth(nullptr, TEXT("Hello"), Width, Height, 45);
	EXPECT_EQ(Width, 0.f);
	EXPECT_EQ(Height, 0.f);
}

TEST(Utilities, SoundSubtitlesAndKeyEventController)
{
	MountTestFixtureContent();
	USoundWave* Sound = LoadObject<USoundWave>(nullptr, TEXT("/Test/Audio/SW_OneSecond"));
	ASSERT_NE(Sound, nullptr);
	const TArray<FSubtitleCueAdapter> Cues = Lib::GetSoundSubtitles(Sound);
	// The count is asserted first because the lines below index both cues. They must come in order
	// of time, 0 and then 0.6.
	ASSERT_EQ(Cues.Num(), 2);
	EXPECT_EQ(Cues[0].Text.ToString(), TEXT("First line"));
	EXPECT_FLOAT_EQ(Cues[0].Time, 0.f);
	EXPECT_EQ(Cues[1].Text.ToString(), TEXT("Second line"));
	EXPECT_FLOAT_EQ(Cues[1].Time, 0.6f);
	EXPECT_TRUE(Lib::GetSoundSubtitles(nullptr).IsEmpty());

	// The third argument is the user index of the event. A value other than 0 shows that it is
	// read from the event and is not a default.
	const FKeyEvent Event(EKeys::Gamepad_FaceButton_Bottom, FModifierKeysState(), 3, false);
	EXPECT_EQ(Lib::GetKeyEventControllerID(Event), 3);
}

TEST(Utilities, GridAndImageHelpers)
{
	UGridPanel* Grid = NewObject<UGridPanel>(GetTransientPackage());
	// Starts with wrong lengths and wrong weights, so the helper has to replace the arrays: 2 rows
	// and 3 columns end as two and three fills of 1.
	Grid->RowFill = {5.f, 5.f, 5.f};
	Grid->ColumnFill = {0.5f};
	Lib::InitGridPanel(Grid, 2, 3);
	EXPECT_EQ(Grid->RowFill, (TArray<float>{1.f, 1.f}));
	EXPECT_EQ(Grid->ColumnFill, (TArray<float>{1.f, 1.f, 1.f}));
	// Zero is a valid size and clears both arrays; the fills from the call before must not remain.
	Lib::InitGridPanel(Grid, 0, 0);
	EXPECT_TRUE(Grid->RowFill.IsEmpty());
	EXPECT_TRUE(Grid->ColumnFill.IsEmpty());

	// The override lives on the screen widget: nothing before it exists.
	UImage* Image = NewObject<UImage>(GetTransientPackage());
	Lib::SetBrushImageSize(Image, 32.f, 16.f);
	EXPECT_FALSE(Image->GetDesiredSizeOverride().IsSet());
	// Builds the underlying Slate widget, so the same call as before now has a place to store 32
	// by 16.
	Image->TakeWidget();
	Lib::SetBrushImageSize(Image, 32.f, 16.f);
	ASSERT_TRUE(Image->GetDesiredSizeOverride().IsSet());
	EXPECT_EQ(Image->GetDesiredSizeOverride().GetValue(), FVector2D(32.f, 16.f));
}

class UtilitiesWorldTest : public ::testing::Test
{
protected:
	// Runs before each test, so no test sees another's world. The content is mounted first because
	// tests load assets from it. A failed assertion here keeps the test body from running, so the
	// bodies use World without checking it.
	void SetUp() override
	{
		MountTestFixtureContent();
		World = MakeUnique<FTestWorld>(UtilitiesTestsPrivate::UtilitiesWorld());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
	}

	UWorld* W() const { return World->GetWorld(); }

	TUniquePtr<FTestWorld> World;
};

TEST_F(UtilitiesWorldTest, WidgetComponentMakesItsWidgetOfTheNewClass)
{
	AUtilityWidgetActor* Actor = World->Spawn<AUtilityWidgetActor>();
	ASSERT_NE(Actor, nullptr);
	Lib::WCSetWidgetClass(Actor->Widget, UUtilityFirstWidget::StaticClass());
	ASSERT_NE(Actor->Widget->GetWidget(), nullptr);
	EXPECT_EQ(Actor->Widget->GetWidget()->GetClass(), UUtilityFirstWidget::StaticClass());

	// The component already has a widget of the first class. Changing the class alone is not
	// enough: the live widget must be replaced too, so both are checked.
	Lib::WCSetWidgetClass(Actor->Widget, UUtilitySecondWidget::StaticClass());
	EXPECT_EQ(Actor->Widget->GetWidgetClass(), UUtilitySecondWidget::StaticClass());
	ASSERT_NE(Actor->Widget->GetWidget(), nullptr);
	EXPECT_EQ(Actor->Widget->GetWidget()->GetClass(), UUtilitySecondWidget::StaticClass());
	Lib::WCSetWidgetClass(nullptr, UUtilityFirstWidget::StaticClass());
}

TEST_F(UtilitiesWorldTest, RenderOnTopMaterialsTakeTheSwitchAndTheCameraFieldOfView)
{
	using namespace UtilitiesTestsPrivate;
	UMaterialInterface* Base = LoadObject<UMaterialInterface>(nullptr, TEXT("/Test/Materials/M_Base"));
	ASSERT_NE(Base, nullptr);
	AUtilityOnTopPawn* Pawn = World->Spawn<AUtilityOnTopPawn>();
	APlayerController* Controller = World->GetPlayerController();
	ASSERT_NE(Controller, nullptr);
	// The calls below pass only the controller, so the pawn, its camera and its weapon have to be
	// reachable from it. Possession must therefore be in place first.
	Controller->Possess(Pawn);
	ASSERT_EQ(Controller->GetPawn(), Pawn);

	// Slot 1 already holds a dynamic instance: it is kept and only updated.
	UMaterialInstanceDynamic* Kept = UMaterialInstanceDynamic::Create(Base, Pawn);
	Pawn->Body->SetMaterial(0, Base);
	Pawn->Body->SetMaterial(1, Kept);

	AWeapon* Weapon = World->Spawn<AWeapon>();
	ASSERT_NE(Weapon, nullptr);
	ASSERT_NE(Weapon->WeaponMesh, nullptr);
	Weapon->WeaponMesh->SetMaterial(0, Base);
	// Links the weapon by setting the pointer directly; no equip step is run.
	Pawn->Weapons->CurrentWeapon = Weapon;

	Lib::RenderMeshesOnTop(nullptr, Controller, true, false);
	// Slot 0 held the plain material, so a dynamic instance made from it must have taken its
	// place, with the pawn as its outer.
	UMaterialInstanceDynamic* Made = Cast<UMaterialInstanceDynamic>(Pawn->Body->GetMaterial(0));
	ASSERT_NE(Made, nullptr);
	EXPECT_EQ(Made->GetParent(), Base);
	EXPECT_EQ(Made->GetOuter(), Pawn);
	EXPECT_EQ(Pawn->Body->GetMaterial(1), Kept);
	for (int32 Slot : {0, 1})
	{
		EXPECT_EQ(Scalar(Pawn->Body, Slot, TEXT("UsePanini")), 1.f) << Slot;
		// 75 is the field of view that the pawn's constructor gives its camera.
		EXPECT_EQ(Scalar(Pawn->Body, Slot, TEXT("CurrentFOV")), 75.f) << Slot;
	}
	// The weapon is left alone unless asked.
	EXPECT_EQ(Weapon->WeaponMesh->GetMaterial(0), Base);

	// Again: the instances stay, the switch goes off; without a camera the field of view is 1.
	Pawn->Camera->DestroyComponent();
	// The last argument now includes the weapon. It gets its first dynamic instance here with the
	// switch already off, so its parameter reads 0, not the -1 of a slot without an instance.
	Lib::RenderMeshesOnTop(nullptr, Controller, false, true);
	EXPECT_EQ(Pawn->Body->GetMaterial(0), Made);
	EXPECT_EQ(Scalar(Pawn->Body, 0, TEXT("UsePanini")), 0.f);
	EXPECT_EQ(Scalar(Pawn->Body, 0, TEXT("CurrentFOV")), 1.f);
	EXPECT_EQ(Scalar(Weapon->WeaponMesh, 0, TEXT("UsePanini")), 0.f);
	EXPECT_EQ(Scalar(Weapon->WeaponMesh, 0, TEXT("CurrentFOV")), 1.f);
	// The outer is the actor that carries the mesh: the weapon here, the pawn for the body.
	EXPECT_EQ(Weapon->WeaponMesh->GetMaterial(0)->GetOuter(), Weapon);

	Lib::RenderMeshesOnTop(nullptr, nullptr, true, true);
}

TEST_F(UtilitiesWorldTest, TickSwitchesRunMeshAndActorInTheirOrder)
{
	AUtilityTickOrderActor* First = World->Spawn<AUtilityTickOrderActor>();
	AUtilityTickOrderActor* Second = World->Spawn<AUtilityTickOrderActor>();
	ASSERT_NE(First, nullptr);
	UUtilityTickOrderMesh* FirstMesh = Cast<UUtilityTickOrderMesh>(First->GetSkeletalMeshComponent());
	UUtilityTickOrderMesh* SecondMesh = Cast<UUtilityTickOrderMesh>(Second->GetSkeletalMeshComponent());
	ASSERT_NE(FirstMesh, nullptr);
	ASSERT_NE(SecondMesh, nullptr);
	// Creating and registering the actors may already have switched the mesh ticks. Those entries
	// would spoil the exact lists compared below.
	FirstMesh->ActorTickingWhenSwitched.Reset();
	SecondMesh->ActorTickingWhenSwitched.Reset();

	// Off: the mesh stops while its actor still ticks. On: the actor ticks before the mesh starts.
	Lib::DisableTickForSkeletalActors({First, nullptr, Second});
	for (const AUtilityTickOrderActor* Actor : {First, Second})
	{
		EXPECT_FALSE(Actor->IsActorTickEnabled());
		EXPECT_FALSE(Actor->GetSkeletalMeshComponent()->IsComponentTickEnabled());
	}
	Lib::EnableTickForSkeletalActors({First, Second});
	for (const AUtilityTickOrderActor* Actor : {First, Second})
	{
		EXPECT_TRUE(Actor->IsActorTickEnabled());
		EXPECT_TRUE(Actor->GetSkeletalMeshComponent()->IsComponentTickEnabled());
	}
	// The first entry comes from disabling, the second from enabling. Stopping the actor before
	// its mesh would make the first false, and starting the mesh before its actor would make the
	// second false.
	EXPECT_EQ(FirstMesh->ActorTickingWhenSwitched, (TArray<bool>{true, true}));
	EXPECT_EQ(SecondMesh->ActorTickingWhenSwitched, (TArray<bool>{true, true}));

	Lib::DisableTickForSkeletalActor(First);
	Lib::DisableTickForSkeletalActor(nullptr);
	// The call for a single actor keeps the same order as the one for a list: the actor was still
	// ticking when its mesh stopped.
	EXPECT_EQ(FirstMesh->ActorTickingWhenSwitched.Last(), true);
	EXPECT_FALSE(First->IsActorTickEnabled());
}

TEST_F(UtilitiesWorldTest, LandscapeCommandsSetTheDistributionAndDirtyEveryComponent)
{
	ALandscape* Landscape = World->Spawn<ALandscape>();
	ASSERT_NE(Landscape, nullptr);
	ULandscapeComponent* A = Landscape->AddLandscapeComponent();
	ULandscapeComponent* B = Landscape->AddLandscapeComponent();
	// Adding the components may already have dirtied them, so the counts are saved and only the
	// increase is checked: exactly one for each component.
	const int32 DirtyA = A->GetRenderStateDirtyCount();
	const int32 DirtyB = B->GetRenderStateDirtyCount();

	// The first number is for LOD 0 and the second for the other levels. They differ, so a swap
	// would show.
	Lib::SetLODDistributionSettingsForLandscape(W(), 1.75f, 3.f);

	IConsoleVariable* LOD0 = IConsoleManager::Get().FindConsoleVariable(TEXT("r.LandscapeLOD0DistributionScale"));
	IConsoleVariable* Others = IConsoleManager::Get().FindConsoleVariable(TEXT("r.LandscapeLODDistributionScale"));
	ASSERT_NE(LOD0, nullptr);
	ASSERT_NE(Others, nullptr);
	EXPECT_FLOAT_EQ(LOD0->GetFloat(), 1.75f);
	EXPECT_FLOAT_EQ(Others->GetFloat(), 3.f);
	EXPECT_EQ(A->GetRenderStateDirtyCount(), DirtyA + 1);
	EXPECT_EQ(B->GetRenderStateDirtyCount(), DirtyB + 1);

	// Console variables belong to the process, not to this world, so 1.75 and 3 would carry over
	// into later tests.
	LOD0->Set(TEXT("1"));
	Others->Set(TEXT("1"));
}

TEST_F(UtilitiesWorldTest, CameraCutsAreDisabledOnlyOnPlayingSequencers)
{
	ULevelSequence* Sequence = FContentLoader::Get().LoadAsset<ULevelSequence>(TEXT("/Test/Sequences/LS_Walkthrough"));
	ASSERT_NE(Sequence, nullptr);
	ULevelSequencePlayer* Players[3] = {};
	// Taken by reference so that each created player is stored back in the array. The three then
	// stand for playing, paused and never started.
	for (ULevelSequencePlayer*& Player : Players)
	{
		ALevelSequenceActor* Actor = nullptr;
		Player = ULevelSequencePlayer::CreateLevelSequencePlayer(W(), Sequence, FMovieSceneSequencePlaybackSettings(), Actor);
		ASSERT_NE(Player, nullptr);
	}
	Players[0]->Play();
	Players[1]->Play();
	Players[1]->Pause();
	World->Step();
	ASSERT_TRUE(Players[0]->IsPlaying());
	ASSERT_TRUE(Players[1]->IsPaused());
	ASSERT_EQ(Players[2]->GetPlaybackStatus(), EMovieScenePlayerStatus::Stopped);

	// Takes no argument, so it has to find the players itself. A paused player does not count as
	// active and keeps its camera cuts.
	Lib::DisableCameraCutOnActiveSequencers();
	EXPECT_TRUE(Players[0]->GetDisableCameraCuts());
	EXPECT_FALSE(Players[1]->GetDisableCameraCuts());
	EXPECT_FALSE(Players[2]->GetDisableCameraCuts());
}

TEST_F(UtilitiesWorldTest, ComponentSwitchesSkyLightNavigationAndPauseCamera)
{
	AActor* Owner = World->Spawn<AActor>();
	USkyLightComponent* Sky = NewObject<USkyLightComponent>(Owner);
	Sky->RegisterComponent();
	UTextureCube* Cube = NewObject<UTextureCube>(GetTransientPackage());
	const int32 Captures = Sky->GetRecaptureCount();
	// Without a cubemap the light must keep its captured scene. The recapture count is read after
	// both calls, and only one recapture is expected in total.
	Lib::ForceCubemapOnSkyLight(Sky, nullptr);
	EXPECT_EQ(Sky->SourceType, SLS_CapturedScene);
	Lib::ForceCubemapOnSkyLight(Sky, Cube);
	EXPECT_EQ(Sky->SourceType, SLS_SpecifiedCubemap);
	EXPECT_EQ(Sky->Cubemap, Cube);
	EXPECT_EQ(Sky->GetRecaptureCount(), Captures + 1);

	UNavModifierComponent* Modifier = NewObject<UNavModifierComponent>(Owner);
	Modifier->RegisterComponent();
	Lib::SetAreaClassForNavModifierComponent(Modifier, UNavArea_Null::StaticClass());
	EXPECT_EQ(Modifier->AreaClass.Get(), UNavArea_Null::StaticClass());

	UStaticMeshComponent* Prop = NewObject<UStaticMeshComponent>(Owner);
	// Both values are tried, so at least one of them differs from what the component started with.
	for (const bool bCanAffect : {false, true})
	{
		Lib::SetCanEverAffectNavigationForPrimitiveComponent(Prop, bCanAffect);
		EXPECT_EQ(Prop->CanEverAffectNavigation(), bCanAffect);
	}

	for (const bool bMovable : {true, false})
	{
		// The flag is on the world; the actor passed in serves only to find that world.
		Lib::SetCameraMovableWhenPause(Owner, bMovable);
		EXPECT_EQ(W()->bIsCameraMoveableWhenPaused, bMovable);
	}

	// Another actor's component goes, whoever asks.
	UStaticMeshComponent* Doomed = NewObject<UStaticMeshComponent>(Owner);
	Doomed->RegisterComponent();
	// A component normally refuses a destroy request from an object that is not its owner, unless
	// bAllowAnyoneToDestroyMe is set. The flag is therefore checked along with the result.
	Lib::ForceDestroyComponent(Doomed);
	EXPECT_TRUE(Doomed->bAllowAnyoneToDestroyMe);
	EXPECT_TRUE(Doomed->IsBeingDestroyed());
	EXPECT_FALSE(Owner->GetComponents().Contains(Doomed));
	Lib::ForceDestroyComponent(nullptr);
}

TEST(Utilities, DataTableRowsMergeReplacingByName)
{
	// RowStruct has to be set before AddRow, since the table uses it to lay out its rows. The rows
	// are filled as FUtilityTestRow, so RowType must be that struct. Data ends with each pass of
	// the loop, and the table keeps its own copy.
	auto MakeTable = [](const UScriptStruct* RowType, std::initializer_list<TPair<const TCHAR*, int32>> Rows) {
		UDataTable* Table = NewObject<UDataTable>(GetTransientPackage());
		Table->RowStruct = const_cast<UScriptStruct*>(RowType);
		for (const TPair<const TCHAR*, int32>& Row : Rows)
		{
			FUtilityTestRow Data;
			Data.Value = Row.Value;
			Table->AddRow(Row.Key, reinterpret_cast<const uint8*>(&Data), RowType);
		}
		return Table;
	};
	UDataTable* From = MakeTable(FUtilityTestRow::StaticStruct(), {{TEXT("Alpha"), 1}, {TEXT("Bravo"), 2}});
	UDataTable* To = MakeTable(FUtilityTestRow::StaticStruct(), {{TEXT("Bravo"), 9}, {TEXT("Charlie"), 3}});

	Lib::AddRowsFromDTtoDT(From, To);
	// Bravo keeps its first place although its value changes from 9 to 2. Alpha is new to the
	// table and goes to the end.
	EXPECT_EQ(To->GetRowNames(), (TArray<FName>{TEXT("Bravo"), TEXT("Charlie"), TEXT("Alpha")}));
	const TPair<const TCHAR*, int32> Expected[] = {{TEXT("Alpha"), 1}, {TEXT("Bravo"), 2}, {TEXT("Charlie"), 3}};
	for (const TPair<const TCHAR*, int32>& Row : Expected)
	{
		// FindRowUnchecked returns raw bytes without checking the row type. The cast holds because
		// To was made with FUtilityTestRow.
		const FUtilityTestRow* Got = reinterpret_cast<const FUtilityTestRow*>(To->FindRowUnchecked(Row.Key));
		ASSERT_NE(Got, nullptr) << *FString(Row.Key);
		EXPECT_EQ(Got->Value, Row.Value) << *FString(Row.Key);
	}
	// Merging copies: the source keeps both of its rows.
	EXPECT_EQ(From->GetRowNames().Num(), 2);

	// Rows that are not table rows are not merged.
	UDataTable* Loose = NewObject<UDataTable>(GetTransientPackage());
	// This struct has the same Value field but does not derive from FTableRowBase, and that alone
	// must keep Delta out of the target.
	Loose->RowStruct = FUtilityLooseRecord::StaticStruct();
	FUtilityLooseRecord Record;
	Record.Value = 5;
	Loose->AddRow(TEXT("Delta"), reinterpret_cast<const uint8*>(&Record), FUtilityLooseRecord::StaticStruct());
	Lib::AddRowsFromDTtoDT(Loose, To);
	Lib::AddRowsFromDTtoDT(nullptr, To);
	EXPECT_EQ(To->GetRowNames().Num(), 3);
}

TEST_F(UtilitiesWorldTest, WeaponBoardIsGivenEmptyAndAnOwnedOneIsReset)
{
	UPlayerProgressionManager* Progression = Lib::GetPlayerProgressionManager(W());
	ASSERT_NE(Progression, nullptr);
	// A board already owned, with chips in slots 0 and 3, so that a reset can be seen.
	// Board_Pistol is not owned yet and has to be added.
	FMappedChipsData Placed;
	Placed.AssignedChips.Add(0, FChipData());
	Placed.AssignedChips.Add(3, FChipData());
	Progression->WeaponBoards.Add(TEXT("Board_Rifle"), Placed);

	UDataTable* Boards = NewObject<UDataTable>(GetTransientPackage());
	FDataTableRowHandle Handle;
	// The table is left without rows: the handle needs a table and a row name, and that name
	// becomes the key of the board.
	Handle.DataTable = Boards;
	for (const TCHAR* Row : {TEXT("Board_Rifle"), TEXT("Board_Pistol")})
	{
		Handle.RowName = Row;
		Lib::AddWeaponUpgradeBoardToPlayer(W(), Handle);
		ASSERT_TRUE(Progression->WeaponBoards.Contains(Row)) << *FString(Row);
		EXPECT_TRUE(Progression->WeaponBoards[Row].AssignedChips.IsEmpty()) << *FString(Row);
	}

	// An empty handle or no context: nothing.
	Lib::AddWeaponUpgradeBoardToPlayer(W(), FDataTableRowHandle());
	// The handle is now complete, so the missing context is the only reason why no third board
	// appears. The two left are the rifle and the pistol.
	Handle.RowName = TEXT("Board_Shotgun");
	Lib::AddWeaponUpgradeBoardToPlayer(nullptr, Handle);
	EXPECT_EQ(Progression->WeaponBoards.Num(), 2);
}

TEST_F(UtilitiesWorldTest, DetectiveOutlineIsRemovedFromAnOutlinedTarget)
{
	AUtilityDetectiveClue* Clue = World->Spawn<AUtilityDetectiveClue>();
	UStaticMeshComponent* Mesh = Clue->Mesh;
	// The target component belongs to the clue, whose GetOutlineData_Implementation supplies its
	// one mesh with custom depth requested.
	UDetectiveModeTargetComponent* Target = NewObject<UDetectiveModeTargetComponent>(Clue);
	Target->RegisterComponent();

	Target->ActivateOutline(nullptr, 1.f, true);
	// Without an outline that is really on, the checks after stopping it would prove nothing.
	ASSERT_TRUE(Target->IsOutlineActive());
	ASSERT_TRUE(Mesh->bRenderCustomDepth);

	Lib::StopDetectiveModeOutline(Clue);
	EXPECT_FALSE(Target->IsOutlineActive());
	EXPECT_FALSE(Mesh->bRenderCustomDepth);
	EXPECT_EQ(Mesh->CustomDepthStencilValue, 0);
	// Stopping again, with no outline active, and stopping on null must both simply return.
	Lib::StopDetectiveModeOutline(Clue);
	Lib::StopDetectiveModeOutline(nullptr);
}
