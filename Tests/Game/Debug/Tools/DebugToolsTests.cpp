// The live debug checks and the cheat variables, the debug window's build texts, the AI helper
// components, the material inventories and the free camera's keys, rates and time dilation.

#include "DebugToolsTestTypes.h"

#include "AI/AIWaypoint.h"
#include "AudioDevice.h"
#include "Components/AudioComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/InputComponent.h"
#include "Components/SplineComponent.h"
#include "Components/TextRenderComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/TimeDilationManager.h"
#include "Debug/AIGroupEditorHelperComponent.h"
#include "Debug/AIWaypointDebugComponent.h"
#include "Debug/BlutilFunctionLibrary.h"
#include "Debug/CoverDebugComponent.h"
#include "Debug/DebugWindowUserWidget.h"
#include "Debug/FreeCameraPawn.h"
#include "Debug/LiveDebugSystem.h"
#include "EventCallText.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/InputSettings.h"
#include "HAL/IConsoleManager.h"
#include "Kismet/GameplayStatics.h"
#include "Logging/OnScreenMessages.h"
#include "Logging/ScopedLogCapture.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Player/FPPCharacter.h"
#include "PlayerTestGameMode.h"
#include "ScopedConsoleVariable.h"
#include "ScopedSavedDirOverride.h"
#include "Sound/SoundAttenuation.h"
#include "Sound/SoundClass.h"
#include "Sound/SoundWave.h"
#include "TestWorld.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace DebugToolsTestsPrivate
{
// The on-screen lines of one frame (shown for that frame only) as the engine logs them.
TArray<FString> ScreenLines(const FScopedLogCapture& Capture, const TCHAR* Prefix)
{
	TArray<FString> Lines;
	for (const FCapturedLogLine& Line : Capture.GetLines())
	{
		// The category keeps out other log lines that happen to begin with the same words, so the
		// number of lines returned is the number of messages shown.
		if (Line.Category == FName(TEXT("LogOnScreenDebug")) && Line.Message.StartsWith(Prefix))
		{
			Lines.Add(Line.Message);
		}
	}
	return Lines;
}

// The library's functions as a utility script calls them: through reflection.
void CallLibrary(const TCHAR* Name, void* Parms = nullptr)
{
	// The class default object is enough to call on, as no instance is needed. Parms must point to
	// a struct laid out like the function's parameters, and stays null for a function that takes
	// none.
	UObject* Library = UBlutilFunctionLibrary::StaticClass()->GetDefaultObject();
	UFunction* Function = UBlutilFunctionLibrary::StaticClass()->FindFunctionByName(Name);
	// A failed assertion returns from this helper only; the calling test goes on and fails with
	// it.
	ASSERT_NE(Function, nullptr) << *FString(Name);
	Library->ProcessEvent(Function, Parms);
}

// A saved-data folder of its own for one test. The process id keeps parallel runs apart and the
// counter keeps apart the folders of one process.
class FToolsTempFolder
{
public:
	FToolsTempFolder()
		: Path(std::filesystem::temp_directory_path() / ("DebugToolsSaved_" + std::to_string(::getpid()) + "_" + std::to_string(++Counter)))
		, Override(FString(Path.string().c_str()) + TEXT("/"))
	{
		std::filesystem::create_directories(Path);
	}
	~FToolsTempFolder()
	{
		// With an error code the removal does not throw for a file system error, which in a
		// destructor would end the whole test program.
		std::error_code Error;
		std::filesystem::remove_all(Path, Error);
	}

	// Declared before Override because members are initialised in this order and the override is
	// built from the path.
	std::filesystem::path Path;

private:
	static inline int32 Counter = 0;
	FScopedSavedDirOverride Override;
};
}

using namespace DebugToolsTestsPrivate;

// ---- Live debug ----

TEST(LiveDebug, APitchedOrRolledPlayerCapsuleIsReportedWithItsAngles)
{
	FTestWorldOptions Options;
	Options.GameModeClass = APlayerTestGameMode::StaticClass();
	FTestWorld World(Options);
	ASSERT_TRUE(World.IsValid());
	ACharacter* Player = UGameplayStatics::GetPlayerCharacter(World.GetWorld(), 0);
	ASSERT_NE(Player, nullptr);
	// Flying takes gravity away, so the player does not fall in a world where no floor was placed.
	Player->GetCharacterMovement()->SetMovementMode(MOVE_Flying);
	ADebugToolsTestActor* Actor = World.Spawn<ADebugToolsTestActor>();
	ASSERT_NE(Actor, nullptr);

	struct FCase
	{
		FRotator Rotation;
		bool bShow;
		const TCHAR* Expected;
	};
	// Yaw alone is allowed, while pitch or roll alone is enough for a report. The last case
	// repeats a reported rotation with the switch off, so only the switch can explain the silence.
	const FCase Cases[] = {
		{FRotator(0.0, 75.0, 0.0), true, nullptr},
		{FRotator(10.0, 0.0, 0.0), true, TEXT("Player's Capsule Pitch and Roll must be 0! (Pitch: 10.000000, Roll: ")},
		{FRotator(0.0, 0.0, -2.5), true, TEXT("Player's Capsule Pitch and Roll must be 0! (Pitch: ")},
		{FRotator(10.0, 0.0, 0.0), false, nullptr},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*Case.Rotation.ToString());
		Actor->LiveDebug->bShowPlayerCapsuleRotationWarning = Case.bShow;
		Player->GetCapsuleComponent()->SetWorldRotation(Case.Rotation);
		// Opened after the rotation is set and just before the step, so it holds the lines of this
		// one frame.
		FScopedLogCapture Capture;
		World.Step();
		const TArray<FString> Lines = ScreenLines(Capture, TEXT("Player's Capsule"));
		if (Case.Expected)
		{
			ASSERT_EQ(Lines.Num(), 1);
			EXPECT_TRUE(Lines[0].StartsWith(Case.Expected)) << *Lines[0];
			// The expected roll is read back from the capsule: a rotation passes through a
			// quaternion and need not return with the same digits, or the same sign of zero, as
			// the one set.
			const FRotator Read = Player->GetCapsuleComponent()->GetComponentRotation();
			EXPECT_TRUE(Lines[0].EndsWith(FString::Printf(TEXT("Roll: %f)"), Read.Roll))) << *Lines[0];
		}
		else
		{
			EXPECT_TRUE(Lines.IsEmpty());
		}
	}
}

TEST(LiveDebug, SpatialisedSoundsWithoutAttenuationAreNamedUnlessTheirClassMayPlaySo)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid());
	ADebugToolsTestActor* Actor = World.Spawn<ADebugToolsTestActor>();
	ASSERT_NE(Actor, nullptr);
	// Only the sound check is under test, so the other one is switched off.
	Actor->LiveDebug->bShowPlayerCapsuleRotationWarning = false;
	USoundClass* ByDesign = NewObject<USoundClass>(GetTransientPackage(), TEXT("LiveDebugAmbience"));
	USoundClass* Other = NewObject<USoundClass>(GetTransientPackage(), TEXT("LiveDebugEffects"));
	Actor->LiveDebug->SoundClasssesWithNoAttenuationByDesign.Add(ByDesign);
	USoundAttenuation* Attenuation = NewObject<USoundAttenuation>(GetTransientPackage());

	struct FCase
	{
		const TCHAR* Name;
		USoundClass* Class;
		bool bSpatialised;
		bool bAttenuated;
		bool bReported;
	};
	// The first case meets all the conditions for a report. The others change one thing each, the
	// class, the spatialisation or the attenuation, and that alone must silence it.
	const FCase Cases[] = {
		{TEXT("LiveDebugBare"), Other, true, false, true},
		{TEXT("LiveDebugListed"), ByDesign, true, false, false},
		{TEXT("LiveDebugFlat"), Other, false, false, false},
		{TEXT("LiveDebugAttenuated"), Other, true, true, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		USoundWave* Sound = NewObject<USoundWave>(GetTransientPackage(), Case.Name);
		// Ten seconds are far longer than the two frames stepped below, so the sound does not run
		// out during the check.
		Sound->Duration = 10.f;
		Sound->SoundClassObject = Case.Class;
		UAudioComponent* Audio = FAudioDevice::CreateComponent(Sound, FAudioDevice::FCreateComponentParams(Actor));
		ASSERT_NE(Audio, nullptr);
		Audio->bAllowSpatialization = Case.bSpatialised;
		Audio->AttenuationSettings = Case.bAttenuated ? Attenuation : nullptr;
		Audio->Play();
		// Two frames show that the report is repeated for as long as the sound plays and is not
		// given just once.
		for (int32 Frame = 0; Frame < 2; ++Frame)
		{
			FScopedLogCapture Capture;
			World.Step();
			const TArray<FString> Lines = ScreenLines(Capture, TEXT("This sound has no attenuation: "));
			EXPECT_EQ(Lines.Num(), Case.bReported ? 1 : 0) << "every frame";
			if (Case.bReported && !Lines.IsEmpty())
			{
				EXPECT_EQ(Lines[0], FString(TEXT("This sound has no attenuation: ")) + Case.Name);
			}
		}
		// A sound left playing would be reported again during the next case and spoil its count.
		Audio->Stop();
		Audio->DestroyComponent();
	}
}

TEST(CheatVariables, BothAreIntegerCheatsOfDefaultZeroWithTheirHelp)
{
	struct FCase
	{
		const TCHAR* Name;
		const TCHAR* Help;
	};
	for (const FCase& Case : {FCase{TEXT("InfiniteAmmo"), TEXT("Enables/disables no ammo consumption")},
			 FCase{TEXT("OneHitKill"), TEXT("Enables/disables one hit killing")}})
	{
		SCOPED_TRACE(Case.Name);
		IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(Case.Name);
		ASSERT_NE(Variable, nullptr);
		EXPECT_STREQ(Variable->GetHelp(), Case.Help);
		EXPECT_TRUE(Variable->TestFlags(ECVF_Cheat));
		// The variable belongs to the whole process, so this holds only while no earlier test has
		// left another value in it.
		EXPECT_EQ(Variable->GetInt(), 0);
		// Setting 2 and not 1 shows that the variable keeps a whole number and does not reduce it
		// to on or off.
		FScopedConsoleVariable Two(Case.Name, TEXT("2"));
		EXPECT_EQ(Variable->GetInt(), 2) << "any value but 0 switches the cheat on";
	}
}

// ---- Debug window ----

TEST(DebugWindow, InitialisingGivesTheBuildTypeAndThePaddedCompileDateEachTime)
{
	// Static because the recording class writes into this array, and a class object can outlive
	// the body of the test.
	static TArray<FString> Calls;
	Calls.Reset();
	// The last three events are recorded although none is expected: a stray call to one of them
	// would then show up in the joined text.
	UClass* Class = MakeRecordingClass(UDebugWindowUserWidget::StaticClass(), TEXT("DebugWindowRecording_C"),
		{TEXT("SetBuildType"), TEXT("SetCompileDate"), TEXT("SetProjectRevision"), TEXT("ShowWidget"), TEXT("HideWidget")}, Calls);
	const FString Date = UDebugWindowUserWidget::GetCompileDate().ToString();
	const FString Time = UDebugWindowUserWidget::GetCompileTime().ToString();
	// The game's library and this test can be compiled on different days, so only the form is checked.
	static const TCHAR* const Months[] = {TEXT("Jan"), TEXT("Feb"), TEXT("Mar"), TEXT("Apr"), TEXT("May"), TEXT("Jun"),
		TEXT("Jul"), TEXT("Aug"), TEXT("Sep"), TEXT("Oct"), TEXT("Nov"), TEXT("Dec")};
	EXPECT_TRUE(std::any_of(std::begin(Months), std::end(Months), [&Date](const TCHAR* Month) { return Date.StartsWith(Month); })) << *Date;
	// "Mmm dd yyyy", the day right-aligned with a blank, never a zero.
	ASSERT_EQ(Date.Len(), 11);
	// Three letters and a blank come first, so index 4 is the tens place of the day; the fifth of
	// a month has a blank there and then 5. The length is asserted beforehand so that indexing
	// stays within the text.
	EXPECT_NE(Date[4], TEXT('0'));
	EXPECT_TRUE(Date[4] == TEXT(' ') || FChar::IsDigit(Date[4]));
	ASSERT_EQ(Time.Len(), 8);
	// "hh:mm:ss" has 8 characters, with the colons at 2 and 5.
	EXPECT_EQ(Time[2], TEXT(':'));
	EXPECT_EQ(Time[5], TEXT(':'));

	// The joined text fixes the number, the order and the arguments of the calls in a single
	// comparison.
	const FString Expected = FString::Printf(TEXT("SetBuildType(Build: Unknown) | SetCompileDate(%s,%s)"), *Date, *Time);
	// The second widget shows that the texts are given to every new instance and not only to the
	// first one of the class.
	for (int32 Widget = 0; Widget < 2; ++Widget)
	{
		UDebugWindowUserWidget* Window = NewObject<UDebugWindowUserWidget>(GetTransientPackage(), Class);
		Calls.Reset();
		EXPECT_TRUE(Window->Initialize());
		EXPECT_EQ(FString::Join(Calls, TEXT(" | ")), Expected);
	}
}

// ---- AI helpers ----

TEST(AIHelpers, TheGroupHelperDropsItsLabelAndStopsTickingWhilePlaying)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid());
	for (const bool bWithLabel : {false, true})
	{
		SCOPED_TRACE(bWithLabel ? "labelled" : "no label");
		FActorSpawnParameters Params;
		// Construction is held back so that the label can be attached and handed to the helper
		// before FinishSpawning lets the actor begin play, which is when the helper deals with it.
		Params.bDeferConstruction = true;
		ADebugToolsTestActor* Actor = World.Spawn<ADebugToolsTestActor>(ADebugToolsTestActor::StaticClass(), FTransform::Identity, Params);
		ASSERT_NE(Actor, nullptr);
		UTextRenderComponent* Label = nullptr;
		if (bWithLabel)
		{
			Label = NewObject<UTextRenderComponent>(Actor, TEXT("GroupLabel"));
			Label->SetupAttachment(Actor->GetRootComponent());
			Actor->AddInstanceComponent(Label);
			Actor->GroupHelper->TextRender = Label;
		}
		Actor->FinishSpawning(FTransform::Identity);
		if (Label)
		{
			// The pointer is still readable here because the component is only marked for
			// destruction; its memory goes with a later garbage collection.
			EXPECT_FALSE(Label->IsRegistered());
			EXPECT_TRUE(Label->IsBeingDestroyed());
		}
		// Checked in both passes: ticking stops whether or not there was a label to remove.
		EXPECT_FALSE(Actor->GroupHelper->IsComponentTickEnabled());
		EXPECT_FLOAT_EQ(Actor->GroupHelper->DebugOrbRadius, 50.f);
		EXPECT_EQ(Actor->GroupHelper->OrbDebugColor, FColor(46, 204, 113, 255));
		EXPECT_EQ(Actor->GroupHelper->TextRenderOffset, FVector(0.0, 65.0, 50.0));
		Actor->Destroy();
	}
	// The defaults are read from the class default object, so no actor with a cover component has
	// to be spawned.
	const UCoverDebugComponent* Cover = GetDefault<UCoverDebugComponent>();
	EXPECT_EQ(Cover->SideDirection, ECoverSideDirection::LEFT);
	EXPECT_FLOAT_EQ(Cover->ConeLength, 70.f);
	EXPECT_FLOAT_EQ(Cover->AnimationSlider, 2.f);
}

TEST(AIHelpers, AnInvalidatedPathSwitchesTheNextWaypointsSplineOffOnlyForAWaypointOwner)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid());
	AAIWaypoint* Next = World.Spawn<AAIWaypoint>(AAIWaypoint::StaticClass(), FTransform(FVector(500.0, 0.0, 0.0)));
	AAIWaypoint* Waypoint = World.Spawn<AAIWaypoint>();
	ADebugToolsTestActor* Other = World.Spawn<ADebugToolsTestActor>();
	ASSERT_TRUE(Next && Waypoint && Other && Next->PathToWaypoint);
	// With this switch and the link to Next, the path from Waypoint runs along the spline held by
	// Next, so that is where the debug drawing has to change.
	Waypoint->bUseSplineAsPathToNextWaypoint = true;
	Waypoint->NextWaypoint = Next;
	// The outer object makes Waypoint the owner, which is what GetOwningWaypoint looks at; for an
	// owner of another class it gives null.
	UAIWaypointDebugComponent* OnWaypoint = NewObject<UAIWaypointDebugComponent>(Waypoint, TEXT("WaypointDebug"));
	EXPECT_EQ(OnWaypoint->GetOwningWaypoint(), Waypoint);
	EXPECT_EQ(Other->WaypointDebug->GetOwningWaypoint(), nullptr);

	// On another owner: the path is let go, no spline touched.
	FNavPathSharedPtr OtherPath = MakeShared<FNavigationPath, ESPMode::ThreadSafe>(TArray<FVector>{FVector::ZeroVector, FVector(100.0, 0.0, 0.0)});
	Other->WaypointDebug->SetDebugPath(OtherPath);
	EXPECT_EQ(Other->WaypointDebug->GetPathPoints().Num(), 2);
	// The component listens to the path it was given. Its own reference goes during this call,
	// while the local pointer keeps the path alive until the call has returned.
	OtherPath->NotifyObservers(ENavPathEvent::Invalidated);
	EXPECT_FALSE(Other->WaypointDebug->GetDebugPath().IsValid());
	EXPECT_TRUE(Other->WaypointDebug->GetPathPoints().IsEmpty());
	// Also settles the starting value: the drawing is still on, so the change seen at the end
	// comes from the waypoint's own component.
	EXPECT_TRUE(Next->PathToWaypoint->bDrawDebug);

	FNavPathSharedPtr Path = MakeShared<FNavigationPath, ESPMode::ThreadSafe>(TArray<FVector>{FVector::ZeroVector, FVector(500.0, 0.0, 0.0)});
	OnWaypoint->SetDebugPath(Path);
	// Other events keep the path.
	Path->NotifyObservers(ENavPathEvent::NewPath);
	// A new-path event reaches the same listener but must leave both the path and the drawing
	// alone.
	EXPECT_TRUE(OnWaypoint->GetDebugPath().IsValid());
	EXPECT_TRUE(Next->PathToWaypoint->bDrawDebug);
	Path->NotifyObservers(ENavPathEvent::Invalidated);
	EXPECT_FALSE(OnWaypoint->GetDebugPath().IsValid());
	EXPECT_TRUE(OnWaypoint->GetPathPoints().IsEmpty());
	EXPECT_FALSE(Next->PathToWaypoint->bDrawDebug);
}

// ---- Material inventories ----

TEST(MaterialInventory, GatheringListsNewEntriesOnceAndRemovingKeepsOnlyTheGoneAndTheOutsideOnes)
{
	// Has to exist before the two data paths are asked for, since they lie in the saved-data
	// folder.
	FToolsTempFolder Saved;
	// The package root decides what is listed. Materials under /Game and /Test are taken and those
	// under /Engine are not, whereas instances are taken from /Game but not from /Test.
	UMaterial* GameMaterial = NewObject<UMaterial>(CreatePackage(TEXT("/Game/DevInventory/M_Wall")), TEXT("M_Wall"));
	UMaterial* PlainMaterial = NewObject<UMaterial>(CreatePackage(TEXT("/Test/DevInventory/M_Plain")), TEXT("M_Plain"));
	UMaterial* EngineMaterial = NewObject<UMaterial>(CreatePackage(TEXT("/Engine/DevInventory/M_Basic")), TEXT("M_Basic"));
	UMaterialInstanceConstant* Instance = NewObject<UMaterialInstanceConstant>(CreatePackage(TEXT("/Game/DevInventory/MI_Wall")), TEXT("MI_Wall"));
	Instance->Parent = GameMaterial;
	UMaterialInstanceConstant* Outside = NewObject<UMaterialInstanceConstant>(CreatePackage(TEXT("/Test/DevInventory/MI_Plain")), TEXT("MI_Plain"));
	// The parent is a game material, so leaving this instance out shows that its own package
	// counts and not that of its parent.
	Outside->Parent = GameMaterial;
	const FString Materials = UBlutilFunctionLibrary::GetMaterialDataPath();
	const FString Instances = UBlutilFunctionLibrary::GetMaterialInstanceDataPath();
	EXPECT_EQ(Materials, FString(Saved.Path.string().c_str()) + TEXT("/MaterialData.txt"));
	// An entry already listed in other letter case counts as listed.
	const FString Listed = GameMaterial->GetPathName().ToUpper();
	ASSERT_TRUE(FFileHelper::SaveStringToFile(Listed + TEXT("\n"), *Materials));

	CallLibrary(TEXT("GatherMaterials"));
	TArray<FString> MaterialLines;
	TArray<FString> InstanceLines;
	ASSERT_TRUE(FFileHelper::LoadFileToStringArray(MaterialLines, *Materials));
	ASSERT_TRUE(FFileHelper::LoadFileToStringArray(InstanceLines, *Instances));
	EXPECT_EQ(MaterialLines[0], Listed) << "old content stays";
	// String comparison ignores letter case here, so the one match is the upper-case line written
	// above; a second match would mean that the material had been added again.
	EXPECT_EQ(MaterialLines.FilterByPredicate([&](const FString& Line) { return Line == GameMaterial->GetPathName(); }).Num(), 1);
	EXPECT_TRUE(MaterialLines.Contains(PlainMaterial->GetPathName()));
	EXPECT_FALSE(MaterialLines.Contains(EngineMaterial->GetPathName()));
	// Instances are listed by short names, the instance first and its parent after the three
	// dashes.
	EXPECT_TRUE(InstanceLines.Contains(TEXT("MI_Wall---M_Wall")));
	EXPECT_FALSE(InstanceLines.Contains(TEXT("MI_Plain---M_Wall")));

	FString MaterialText;
	FString InstanceText;
	FFileHelper::LoadFileToString(MaterialText, *Materials);
	FFileHelper::LoadFileToString(InstanceText, *Instances);
	CallLibrary(TEXT("GatherMaterials"));
	FString Again;
	FFileHelper::LoadFileToString(Again, *Materials);
	EXPECT_EQ(Again, MaterialText) << "nothing new the second time";
	FFileHelper::LoadFileToString(Again, *Instances);
	EXPECT_EQ(Again, InstanceText);

	// Only entries that lie outside the game and engine content or no longer match a loaded
	// material may remain. The one instance listed is a game one that still exists, so that file
	// ends up empty.
	CallLibrary(TEXT("RemoveMaterials"));
	FFileHelper::LoadFileToString(Again, *Instances);
	EXPECT_TRUE(Again.IsEmpty());
	ASSERT_TRUE(FFileHelper::LoadFileToStringArray(MaterialLines, *Materials));
	EXPECT_TRUE(MaterialLines.Contains(PlainMaterial->GetPathName()));
	for (const FString& Line : MaterialLines)
	{
		// Contains ignores letter case by default, so the upper-case entry put in at the start
		// would be caught as well.
		EXPECT_FALSE(Line.Contains(TEXT("Game"))) << *Line;
		EXPECT_FALSE(Line.Contains(TEXT("Engine"))) << *Line;
	}

	// Laid out like the parameters of GetMaterials. The entry put in beforehand shows that the
	// call neither empties the set nor adds to it.
	struct FGetParms
	{
		TSet<FString> Out;
	} Get;
	Get.Out.Add(TEXT("kept"));
	CallLibrary(TEXT("GetMaterials"), &Get);
	EXPECT_EQ(Get.Out.Num(), 1);
	EXPECT_TRUE(Get.Out.Contains(TEXT("kept")));
	// The object stays null, and nothing is checked afterwards: the call only has to return.
	struct FCheckParms
	{
		UObject* MaterialEditorInstanceObject = nullptr;
		int32 CheckType = 3;
	} Check;
	CallLibrary(TEXT("CheckMaterialInstanceForBugs"), &Check);
	for (UObject* Object : std::initializer_list<UObject*>{GameMaterial, PlainMaterial, EngineMaterial, Instance, Outside})
	{
		// Marked so that garbage collection can take these objects and later tests do not come
		// across them.
		Object->MarkAsGarbage();
	}
}

// ---- Free camera ----

class FFreeCameraTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = APlayerTestMyGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		// A fatal failure in SetUp keeps the test body from running, so the tests can use World
		// and Pawn without checking them.
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		AMyGameState* State = World->GetWorld()->GetGameState<AMyGameState>();
		ASSERT_TRUE(State && State->TimeDilationManager);
		// The manager ranks its actions by this map, so the free camera gets an entry before the
		// pawn makes a request.
		State->TimeDilationManager->TimeDilationActionsPriority.Add(ETimeDilationActions::FREE_CAMERA, 1);
		Pawn = World->Spawn<AFreeCameraPawn>(AFreeCameraPawn::StaticClass(), FTransform(FVector(0.0, 0.0, 500.0)));
		ASSERT_NE(Pawn, nullptr);
	}
	// The pawn belongs to the world and goes with it, so Pawn must not be used after this.
	void TearDown() override { World.Reset(); }

	// Reads what is in force in the world, which can differ from what the pawn has asked for until
	// the manager ticks.
	float Dilation() const { return UGameplayStatics::GetGlobalTimeDilation(World->GetWorld()); }

	TUniquePtr<FTestWorld> World;
	AFreeCameraPawn* Pawn = nullptr;
};

TEST_F(FFreeCameraTest, ItsSeventeenMappingsAreAddedToTheInputSettings)
{
	UInputComponent* Input = NewObject<UInputComponent>(Pawn);
	Pawn->SetupPlayerInputComponent(Input);
	const UInputSettings* Settings = UInputSettings::GetInputSettings();
	// Axis and action names share one set, so a name bound to several keys counts once: 17 is the
	// number of names, not of keys.
	TSet<FName> Names;
	for (const FInputAxisKeyMapping& Mapping : Settings->GetAxisMappings())
	{
		if (Mapping.AxisName.ToString().StartsWith(TEXT("FreeCameraPawn_")))
		{
			Names.Add(Mapping.AxisName);
		}
	}
	for (const FInputActionKeyMapping& Mapping : Settings->GetActionMappings())
	{
		if (Mapping.ActionName.ToString().StartsWith(TEXT("FreeCameraPawn_")))
		{
			Names.Add(Mapping.ActionName);
		}
	}
	EXPECT_EQ(Names.Num(), 17);
	const FInputAxisKeyMapping Subtract(TEXT("FreeCameraPawn_DecreaseTimeDilation"), FKey(TEXT("Subtract")), -0.02f);
	// The scales can be compared exactly because both sides come from the same decimal value
	// stored as a float.
	EXPECT_TRUE(Settings->GetAxisMappings().ContainsByPredicate([&](const FInputAxisKeyMapping& Mapping) {
		return Mapping.AxisName == Subtract.AxisName && Mapping.Key == Subtract.Key && Mapping.Scale == Subtract.Scale;
	}));
}

TEST_F(FFreeCameraTest, RatesChangeByTheirStepAndFallBackToATenthWhenNotPositive)
{
	struct FCase
	{
		float Start;
		float Step;
		float Expected;
	};
	// 0.05 - 0.01 gives 0.04, but 0.005 - 0.01 is negative and becomes 0.1. 0.01 - 0.01 is exactly
	// 0 and becomes 0.1 too, so zero does not count as positive. A step of 0 leaves 0.7 as it is.
	for (const FCase& Case : {FCase{0.05f, -0.01f, 0.04f}, FCase{0.005f, -0.01f, 0.1f}, FCase{1.f, 0.01f, 1.01f}, FCase{0.01f, -0.01f, 0.1f},
			 FCase{0.7f, 0.f, 0.7f}})
	{
		Pawn->CameraPositionRate = Case.Start;
		Pawn->ChangeCameraPositionRate(Case.Step);
		EXPECT_NEAR(Pawn->CameraPositionRate, Case.Expected, 1e-6) << Case.Start << " " << Case.Step;
		// The rotation rate goes through the same cases, as the two rates are separate values that
		// follow one rule.
		Pawn->CameraRotationRate = Case.Start;
		Pawn->ChangeCameraRotationRate(Case.Step);
		EXPECT_NEAR(Pawn->CameraRotationRate, Case.Expected, 1e-6);
	}
}

TEST_F(FFreeCameraTest, TimeDilationStaysPositiveFreezesAndResets)
{
	// Requests take effect with the dilation manager's next tick.
	auto Apply = [this] { World->Step(); };
	// From the normal 1 this leaves 0.01, still positive and therefore accepted.
	Pawn->ChangeTimeDilation(-0.99f);
	Apply();
	EXPECT_NEAR(Dilation(), 0.01f, 1e-5);
	// A step that would pass zero keeps the dilation.
	Pawn->ChangeTimeDilation(-0.02f);
	// 0.01 - 0.02 would be -0.01, so the request is dropped and not cut to some smallest value.
	Apply();
	EXPECT_NEAR(Dilation(), 0.01f, 1e-5);
	Pawn->ChangeTimeDilation(0.02f);
	Apply();
	// 0.01 + 0.02 makes 0.03, which also shows that the refused step was not remembered.
	EXPECT_NEAR(Dilation(), 0.03f, 1e-5);

	Pawn->ToggleFreezeGame();
	Apply();
	EXPECT_TRUE(Pawn->bGameFrozen);
	// The dilation in force is saved on freezing, because unfreezing has to return to it and not
	// to 1.
	EXPECT_NEAR(Pawn->TimeDilationBeforeFreeze, 0.03f, 1e-5);
	EXPECT_NEAR(Dilation(), 0.f, 1e-3) << "as near 0 as the world lets time run";
	// The reset drops the request: normal speed while still marked frozen.
	Pawn->ResetFreeCameraTimeDilation();
	// Read without a step in between: unlike the other requests, the reset works at once.
	EXPECT_FLOAT_EQ(Dilation(), 1.f);
	EXPECT_TRUE(Pawn->bGameFrozen);
	// The pawn still counts as frozen, so this toggle unfreezes. It goes back to the 0.03 saved
	// earlier, although the reset had put the world at 1 in the meantime.
	Pawn->ToggleFreezeGame();
	Apply();
	EXPECT_FALSE(Pawn->bGameFrozen);
	EXPECT_NEAR(Dilation(), 0.03f, 1e-5) << "unfreezing asks for the saved dilation";
	Pawn->ResetFreeCameraTimeDilation();
}
