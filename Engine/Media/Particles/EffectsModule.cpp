// Start-up of the effects half of the media module: the content kinds of effect templates and
// the emitter hook of the gameplay statics. The sound hooks are installed by the audio start-up.

#include "Content/ContentAssetHandler.h"
#include "Content/ContentPropertyWriter.h"
#include "Content/ContentValue.h"
#include "Kismet/GameplayStaticsMediaHooks.h"
#include "NiagaraSystem.h"
#include "Particles/FXSystemSpawn.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"

namespace EffectsModulePrivate
{
// {"Type": "ParticleSystem" | "NiagaraSystem", "Properties": {"Duration": 2.0, "bLooping": false}}
template<typename AssetType>
class TFXSystemContentHandler : public IContentAssetHandler
{
public:
	// One handler serves one asset class; InClassPath has to name the same class as AssetType,
	// because nothing here compares the two.
	explicit TFXSystemContentHandler(const TCHAR* InClassPath)
		: ClassPath(InClassPath)
	{
	}

	// Creates the asset in the package being loaded, then writes the document's properties over
	// the class defaults. RF_Public lets other packages refer to it, and RF_Standalone keeps it
	// alive without references.
	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override
	{
		AssetType* Asset = NewObject<AssetType>(Context.GetPackage(), FName(*Context.GetAssetName()), RF_Public | RF_Standalone);
		// Without a "Properties" entry the defaults stay: a duration of 1 second, not looping.
		if (const FContentValue* Properties = Document.Find(TEXT("Properties")))
		{
			FContentPropertyWriter(Context).ApplyToObject(Asset, *Properties, TEXT("Properties"));
		}
		// Checked after the properties are applied, since they may have changed the value. A
		// Duration of -2 is reported and becomes 0, and the asset is still returned; a run that
		// does not loop then completes on its first tick.
		if (Asset->Duration < 0.0f)
		{
			Context.AddError(TEXT("Properties.Duration"), FString::Printf(TEXT("must not be negative (got %g); 0 is used"), Asset->Duration));
			Asset->Duration = 0.0f;
		}
		return Asset;
	}

	FString GetAssetClassPath(const FContentValue& /*Document*/) const override
	{
		// The path is fixed per handler, so the document is not consulted.
		return ClassPath;
	}

private:
	FString ClassPath;
};

// Copies the gameplay statics' request field by field into the effect spawner's own request.
// bPreCullCheck is not set here, so the default of FFXSystemSpawnRequest applies.
UParticleSystemComponent* SpawnEmitter(UWorld* World, const FGameplayStaticsEmitterRequest& Request)
{
	UParticleSystem* Template = Request.EmitterTemplate;
	FFXSystemSpawnRequest SpawnRequest;
	SpawnRequest.Template = Template;
	SpawnRequest.Transform = Request.Transform;
	SpawnRequest.AttachToComponent = Request.AttachToComponent;
	SpawnRequest.AttachPointName = Request.AttachPointName;
	SpawnRequest.LocationType = Request.LocationType;
	SpawnRequest.bAutoDestroy = Request.bAutoDestroy;
	SpawnRequest.PoolingMethod = Request.PoolingMethod;
	SpawnRequest.bAutoActivate = Request.bAutoActivate;
	// Template is captured by value, and the callback sets it on the new component, as the Niagara
	// spawn does with its system.
	UFXSystemComponent* Component = FXSystemSpawn::Spawn(World, UParticleSystemComponent::StaticClass(), SpawnRequest, [Template](UFXSystemComponent* NewComponent)
	{
		CastChecked<UParticleSystemComponent>(NewComponent)->SetTemplate(Template);
	});
	return Cast<UParticleSystemComponent>(Component);
}

// Runs when the module is linked in (modules are linked whole-archive).
const bool bEffectsStarted = []()
{
	FContentAssetTypeRegistry& Registry = FContentAssetTypeRegistry::Get();
	// The registered name is the document's "Type" value, so renaming it would leave existing
	// content without a handler.
	Registry.RegisterHandler(FName(TEXT("ParticleSystem")), MakeShared<TFXSystemContentHandler<UParticleSystem>>(TEXT("/Script/Media.ParticleSystem")));
	Registry.RegisterHandler(FName(TEXT("NiagaraSystem")), MakeShared<TFXSystemContentHandler<UNiagaraSystem>>(TEXT("/Script/Media.NiagaraSystem")));
	FGameplayStaticsMediaHooks::Get().SpawnEmitter = &SpawnEmitter;
	return true;
}();
}
