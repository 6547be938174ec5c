// The engine, asset and UI utilities of the global function library: small engine operations that
// scripts cannot reach directly or that the game wanted in one call.

#include "Core/Library/GlobalFunctionLibrary.h"

#include "AI/PawnFunctionLibrary.h"
#include "Animation/SkeletalMeshActor.h"
#include "Camera/CameraComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/GridPanel.h"
#include "Components/Image.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SkyLightComponent.h"
#include "Components/WidgetComponent.h"
#include "Characters/Components/Appearance/CharacterAppearanceComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/SkeletalMeshMerge.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/Canvas.h"
#include "Engine/DataTable.h"
#include "Engine/Font.h"
#include "Engine/TableRowBase.h"
#include "Engine/TextureCube.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "Landscape/LandscapeComponent.h"
#include "LevelSequence/MovieSceneSequencePlayer.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "NavigationSystem/NavModifierComponent.h"
#include "Player/DetectiveMode/DetectiveModeTargetComponent.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "Sound/SoundWave.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectIterator.h"
#include "Weapons/Weapon.h"

namespace GlobalFunctionLibraryUtilitiesPrivate
{
// The canvas text measurement runs on.
const FName MeasuringCanvasName(TEXT("CanvasObject"));

// Console variables the landscape's level-of-detail distribution is set through.
const TCHAR* const LandscapeLOD0DistributionCommand = TEXT("r.LandscapeLOD0DistributionScale ");
const TCHAR* const LandscapeLODDistributionCommand = TEXT("r.LandscapeLODDistributionScale ");

// Every material slot becomes a dynamic instance of itself (once), then takes the render-on-top
// switch and the field of view its projection needs.
void UpdateRenderOnTopMaterials(UMeshComponent* Mesh, bool bRenderOnTop, float FieldOfView)
{
	if (!Mesh)
	{
		return;
	}
	for (int32 Slot = 0; Slot < Mesh->GetNumMaterials(); ++Slot)
	{
		UMaterialInterface* Material = Mesh->GetMaterial(Slot);
		UMaterialInstanceDynamic* Dynamic = Cast<UMaterialInstanceDynamic>(Material);
		if (!Dynamic)
		{
			Dynamic = UMaterialInstanceDynamic::Create(Material, Mesh->GetOwner());
			Mesh->SetMaterial(Slot, Dynamic);
		}
		if (Dynamic)
		{
			Dynamic->SetScalarParameterValue(TEXT("UsePanini"), bRenderOnTop ? 1.f : 0.f);
			Dynamic->SetScalarParameterValue(TEXT("CurrentFOV"), FieldOfView);
		}
	}
}

void SetSkeletalActorTickEnabled(ASkeletalMeshActor* Actor, bool bEnabled)
{
	if (!Actor)
	{
		return;
	}
	USkeletalMeshComponent* Mesh = Actor->GetSkeletalMeshComponent();
	// Off: the mesh stops before its actor; on: the actor starts before its mesh.
	if (!bEnabled && Mesh)
	{
		Mesh->SetComponentTickEnabled(false);
	}
	Actor->SetActorTickEnabled(bEnabled);
	if (bEnabled && Mesh)
	{
		Mesh->SetComponentTickEnabled(true);
	}
}
}

UClass* UGlobalFunctionLibrary::LoadClassFromAssetPath(TSubclassOf<UObject> Class, const FString& Path)
{
	if (Path.IsEmpty())
	{
		return nullptr;
	}
	return StaticLoadClass(Class.Get(), nullptr, *Path, nullptr, LOAD_None);
}

UObject* UGlobalFunctionLibrary::LoadObjectFromAssetPath(TSubclassOf<UObject> ObjectClass, const FString& Path)
{
	if (Path.IsEmpty())
	{
		return nullptr;
	}
	return StaticLoadObject(ObjectClass.Get(), nullptr, *Path, nullptr, LOAD_None);
}

FMyProperty UGlobalFunctionLibrary::LowLevelGetProperty(UObject* Object, FName PropertyName)
{
	FMyProperty Result;
	if (!Object)
	{
		return Result;
	}
	const FProperty* Property = Object->GetClass()->FindPropertyByName(PropertyName);
	if (!Property)
	{
		return Result;
	}
	Result.PropertyName = PropertyName;
	if (const FIntProperty* IntProperty = CastField<FIntProperty>(Property))
	{
		Result.Type = EMyPropertyType::Integer;
		Result.IntValue = IntProperty->GetPropertyValue_InContainer(Object);
	}
	else if (const FFloatProperty* FloatProperty = CastField<FFloatProperty>(Property))
	{
		Result.Type = EMyPropertyType::Float;
		Result.FloatValue = FloatProperty->GetPropertyValue_InContainer(Object);
	}
	else if (const FBoolProperty* BoolProperty = CastField<FBoolProperty>(Property))
	{
		Result.Type = EMyPropertyType::Boolean;
		Result.BoolValue = BoolProperty->GetPropertyValue_InContainer(Object);
	}
	return Result;
}

void UGlobalFunctionLibrary::LowLevelSetProperty(UObject* Object, const FMyProperty& Prop)
{
	if (!Object)
	{
		return;
	}
	const FProperty* Property = Object->GetClass()->FindPropertyByName(Prop.PropertyName);
	// The property's own kind picks the value; the record's Type is the reader's business.
	if (const FIntProperty* IntProperty = CastField<FIntProperty>(Property))
	{
		IntProperty->SetPropertyValue_InContainer(Object, Prop.IntValue);
	}
	else if (const FFloatProperty* FloatProperty = CastField<FFloatProperty>(Property))
	{
		FloatProperty->SetPropertyValue_InContainer(Object, Prop.FloatValue);
	}
	else if (const FBoolProperty* BoolProperty = CastField<FBoolProperty>(Property))
	{
		BoolProperty->SetPropertyValue_InContainer(Object, Prop.BoolValue);
	}
}

FName UGlobalFunctionLibrary::ClassToBlueprintName(UClass* Class)
{
	if (!Class)
	{
		return NAME_None;
	}
	return FName(*Class->GetName().LeftChop(2));
}

UCanvas* UGlobalFunctionLibrary::GetCanvasByName(FName CanvasName)
{
	// Lives to program exit. Its canvases are rooted so a lookup never hands out a collected one.
	static TMap<FName, UCanvas*> Canvases;
	if (UCanvas** Cached = Canvases.Find(CanvasName))
	{
		if (IsValid(*Cached))
		{
			return *Cached;
		}
		Canvases.Remove(CanvasName);
	}
	UPackage* Transient = GetTransientPackage();
	UCanvas* Canvas = FindObject<UCanvas>(Transient, CanvasName.ToString());
	if (!Canvas)
	{
		Canvas = NewObject<UCanvas>(Transient, CanvasName);
	}
	Canvas->AddToRoot();
	Canvases.Add(CanvasName, Canvas);
	return Canvas;
}

void UGlobalFunctionLibrary::GetTextWidth(const UFont* Font, const FString& Text, float& Width, float& Height, int32 FontSize)
{
	Width = 0.f;
	Height = 0.f;
	if (!Font || Font->LegacyFontSize == 0)
	{
		return;
	}
	const UCanvas* Canvas = GetCanvasByName(GlobalFunctionLibraryUtilitiesPrivate::MeasuringCanvasName);
	// A whole multiple of the legacy size, as the game's widgets were laid out with.
	const float Scale = static_cast<float>(FontSize / Font->LegacyFontSize);
	Canvas->TextSize(Font, Text, Width, Height, Scale, Scale);
}

TArray<FSubtitleCueAdapter> UGlobalFunctionLibrary::GetSoundSubtitles(USoundWave* Sound)
{
	TArray<FSubtitleCueAdapter> Cues;
	if (!Sound)
	{
		return Cues;
	}
	Cues.Reserve(Sound->Subtitles.Num());
	for (const FSubtitleCue& Cue : Sound->Subtitles)
	{
		FSubtitleCueAdapter& Copy = Cues.AddDefaulted_GetRef();
		Copy.Text = Cue.Text;
		Copy.Time = Cue.Time;
	}
	return Cues;
}

int32 UGlobalFunctionLibrary::GetKeyEventControllerID(FKeyEvent KeyEvent)
{
	return static_cast<int32>(KeyEvent.GetUserIndex());
}

void UGlobalFunctionLibrary::InitGridPanel(UGridPanel* Panel, int32 Rows, int32 Columns)
{
	if (!Panel)
	{
		return;
	}
	Panel->RowFill.Empty();
	Panel->ColumnFill.Empty();
	for (int32 Row = 0; Row < Rows; ++Row)
	{
		Panel->RowFill.Add(1.f);
	}
	for (int32 Column = 0; Column < Columns; ++Column)
	{
		Panel->ColumnFill.Add(1.f);
	}
	Panel->SynchronizeProperties();
}

void UGlobalFunctionLibrary::SetBrushImageSize(UImage* Image, float X, float Y)
{
	if (Image)
	{
		Image->SetDesiredSizeOverride(FVector2D(X, Y));
	}
}

void UGlobalFunctionLibrary::WCSetWidgetClass(UWidgetComponent* Component, TSubclassOf<UUserWidget> Class)
{
	if (Component)
	{
		Component->SetWidgetClass(Class);
		Component->InitWidget();
	}
}

void UGlobalFunctionLibrary::RenderMeshesOnTop(UObject* /*WorldContextObject*/, AController* Controller, bool bRenderOnTop, bool bModifyWeaponMesh)
{
	using namespace GlobalFunctionLibraryUtilitiesPrivate;
	APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	if (!Pawn)
	{
		return;
	}
	const UCameraComponent* Camera = Pawn->FindComponentByClass<UCameraComponent>();
	const float FieldOfView = Camera ? Camera->FieldOfView : 1.f;
	UpdateRenderOnTopMaterials(UPawnFunctionLibrary::GetMainMesh(Pawn), bRenderOnTop, FieldOfView);
	if (bModifyWeaponMesh)
	{
		const UWeaponComponent* WeaponComponent = Pawn->FindComponentByClass<UWeaponComponent>();
		const AWeapon* Weapon = WeaponComponent ? WeaponComponent->GetCurrentWeapon() : nullptr;
		if (Weapon)
		{
			UpdateRenderOnTopMaterials(Weapon->WeaponMesh, bRenderOnTop, FieldOfView);
		}
	}
}

void UGlobalFunctionLibrary::ForceCubemapOnSkyLight(USkyLightComponent* LightComponent, UTextureCube* NewCube)
{
	if (!LightComponent || !NewCube)
	{
		return;
	}
	LightComponent->SourceType = SLS_SpecifiedCubemap;
	LightComponent->Cubemap = NewCube;
	LightComponent->RecaptureSky();
}

void UGlobalFunctionLibrary::ForceDestroyComponent(UActorComponent* Component)
{
	if (Component)
	{
		Component->bAllowAnyoneToDestroyMe = true;
		Component->DestroyComponent(false);
	}
}

void UGlobalFunctionLibrary::SetAreaClassForNavModifierComponent(UNavModifierComponent* NavModifierComponent, const TSubclassOf<UNavArea>& NavArea)
{
	if (!NavModifierComponent)
	{
		return;
	}
	NavModifierComponent->AreaClass = NavArea;
	if (NavModifierComponent->IsRegistered())
	{
		NavModifierComponent->RefreshNavigationModifiers();
	}
}

void UGlobalFunctionLibrary::SetCanEverAffectNavigationForPrimitiveComponent(UPrimitiveComponent* PrimitiveComponent, bool bCanAffect)
{
	if (PrimitiveComponent)
	{
		PrimitiveComponent->SetCanEverAffectNavigation(bCanAffect);
	}
}

void UGlobalFunctionLibrary::SetCameraMovableWhenPause(UObject* WorldContextObject, bool bMovable)
{
	if (UWorld* World = UGameplayStatics::GetWorldFromContextObject(WorldContextObject))
	{
		World->bIsCameraMoveableWhenPaused = bMovable;
	}
}

void UGlobalFunctionLibrary::SetLODDistributionSettingsForLandscape(UObject* WorldContextObject, const float LOD0, const float OtherLODs)
{
	using namespace GlobalFunctionLibraryUtilitiesPrivate;
	APlayerController* PlayerController = UGameplayStatics::GetPlayerController(WorldContextObject, 0);
	if (!PlayerController)
	{
		return;
	}
	PlayerController->ConsoleCommand(FString(LandscapeLOD0DistributionCommand) + FString::SanitizeFloat(LOD0));
	PlayerController->ConsoleCommand(FString(LandscapeLODDistributionCommand) + FString::SanitizeFloat(OtherLODs));
	// The distribution is read when a component's render state is rebuilt.
	for (TObjectIterator<ULandscapeComponent> It; It; ++It)
	{
		It->MarkRenderStateDirty();
	}
}

void UGlobalFunctionLibrary::DisableCameraCutOnActiveSequencers()
{
	for (TObjectIterator<UMovieSceneSequencePlayer> It; It; ++It)
	{
		if (It->GetPlaybackStatus() == EMovieScenePlayerStatus::Playing)
		{
			It->SetDisableCameraCuts(true);
		}
	}
}

void UGlobalFunctionLibrary::DisableTickForSkeletalActor(ASkeletalMeshActor* Actor)
{
	GlobalFunctionLibraryUtilitiesPrivate::SetSkeletalActorTickEnabled(Actor, false);
}

void UGlobalFunctionLibrary::DisableTickForSkeletalActors(const TArray<ASkeletalMeshActor*>& Actors)
{
	for (ASkeletalMeshActor* Actor : Actors)
	{
		DisableTickForSkeletalActor(Actor);
	}
}

void UGlobalFunctionLibrary::EnableTickForSkeletalActor(ASkeletalMeshActor* Actor)
{
	GlobalFunctionLibraryUtilitiesPrivate::SetSkeletalActorTickEnabled(Actor, true);
}

void UGlobalFunctionLibrary::EnableTickForSkeletalActors(const TArray<ASkeletalMeshActor*>& Actors)
{
	for (ASkeletalMeshActor* Actor : Actors)
	{
		EnableTickForSkeletalActor(Actor);
	}
}

void UGlobalFunctionLibrary::AddRowsFromDTtoDT(UDataTable* FromDataTable, UDataTable* ToDataTable)
{
	if (!FromDataTable || !ToDataTable)
	{
		return;
	}
	const UScriptStruct* RowType = FromDataTable->GetRowStruct();
	if (!RowType || !RowType->IsChildOf(FTableRowBase::StaticStruct()))
	{
		return;
	}
	for (const FName& RowName : FromDataTable->GetRowNames())
	{
		if (const uint8* Row = FromDataTable->FindRowUnchecked(RowName))
		{
			ToDataTable->AddRow(RowName, Row, RowType);
		}
	}
}

void UGlobalFunctionLibrary::AddWeaponUpgradeBoardToPlayer(const UObject* WorldContextObject, FDataTableRowHandle BoardHandle)
{
	if (!WorldContextObject || (!BoardHandle.DataTable && BoardHandle.RowName.IsNone()))
	{
		return;
	}
	if (UPlayerProgressionManager* Progression = GetPlayerProgressionManager(WorldContextObject))
	{
		// An owned board starts over with no chips placed.
		Progression->WeaponBoards.Add(BoardHandle.RowName, FMappedChipsData());
	}
}

void UGlobalFunctionLibrary::StopDetectiveModeOutline(AActor* Actor)
{
	UDetectiveModeTargetComponent* Target = GetComponentByNameOrClass<UDetectiveModeTargetComponent>(Actor);
	if (Target && Target->IsOutlineActive())
	{
		Target->RemoveAllOutlines();
	}
}

USkeletalMesh* UGlobalFunctionLibrary::CreateMergedMesh(APawn* Pawn, USkeletalMeshComponent* MainMesh, bool bFromAppearanceParts)
{
	USkeletalMesh* Base = MainMesh != nullptr ? Cast<USkeletalMesh>(MainMesh->GetSkinnedAsset()) : nullptr;
	if (Base == nullptr || Pawn == nullptr)
	{
		return nullptr;
	}
	USkeletalMesh* Merged = NewObject<USkeletalMesh>(GetTransientPackage(), NAME_None, RF_Transient);
	TArray<USkeletalMesh*> Sources;
	if (bFromAppearanceParts)
	{
		if (UCharacterAppearanceComponent* Appearance = GetComponentByNameOrClass<UCharacterAppearanceComponent>(Pawn))
		{
			Sources = Appearance->GetAllMeshComponents();
			Appearance->ClearPartMeshes();
		}
	}
	else
	{
		TArray<USkeletalMeshComponent*> Components;
		Pawn->GetComponents<USkeletalMeshComponent>(Components);
		for (USkeletalMeshComponent* Component : Components)
		{
			if (USkeletalMesh* Asset = Cast<USkeletalMesh>(Component->GetSkinnedAsset()))
			{
				Sources.Add(Asset);
			}
			if (Component != MainMesh)
			{
				Component->SetSkeletalMesh(nullptr);
			}
		}
	}
	Merged->Skeleton = Base->GetSkeleton();
	Merged->SetPhysicsAsset(Base->GetPhysicsAsset());
	Merged->NumLODs = Base->NumLODs;
	FSkeletalMeshMerge Merge(Merged, Sources);
	// A failed merge would leave a mesh without bones: the body keeps its own meshes then.
	return Merge.DoMerge() ? Merged : nullptr;
}
