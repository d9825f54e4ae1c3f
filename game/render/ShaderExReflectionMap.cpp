/*
 * Adds a masked reflection to the shaders the engine's shader generator builds for a material. The
 * factory reads the settings from a material script and can write them back. For each pass,
 * preAddToRenderState first appends the two textures and notes their sampler indices;
 * resolveParameters then binds shader parameters to those indices, and addFunctionInvocations
 * wires the parameters into calls. While drawing, updateGpuProgramsParams uploads the reflection
 * strength when it has changed.
 */
#include "render/ShaderExReflectionMap.h"

#include <OgreMaterialSerializer.h>
#include <OgrePass.h>
#include <OgreScriptCompiler.h>
#include <OgreScriptTranslator.h>
#include <OgreShaderFFPRenderState.h>
#include <OgreShaderFunction.h>
#include <OgreShaderProgram.h>
#include <OgreShaderProgramSet.h>
#include <OgreStringConverter.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

using namespace Ogre;
using namespace Ogre::RTShader;

const String ShaderExReflectionMap::Type = "SGX_ReflectionMap";

namespace {
// Shared by reading and writing, so a saved material is recognised when it is loaded again.
const char* const kPropertyName = "rtss_ext_reflection_map";
}

ShaderExReflectionMap::ShaderExReflectionMap() = default;

// rhs must be of this same class, as the cast does not check it. The resolved shader parameters
// are left out because they belong to one program set; the copy gets its own in resolveParameters.
void ShaderExReflectionMap::copyFrom(const SubRenderState& rhs) {
    const auto& other = static_cast<const ShaderExReflectionMap&>(rhs);
    mReflectionMapType = other.mReflectionMapType;
    mMaskMapTextureName = other.mMaskMapTextureName;
    mReflectionMapTextureName = other.mReflectionMapTextureName;
    mMaskMapSamplerIndex = other.mMaskMapSamplerIndex;
    mReflectionMapSamplerIndex = other.mReflectionMapSamplerIndex;
    mReflectionPower = other.mReflectionPower;
    // The changed flag travels along, so a copy made before the first upload still sends its
    // strength.
    mReflectionPowerChanged = other.mReflectionPowerChanged;
}

void ShaderExReflectionMap::setReflectionMapType(TextureType type) { mReflectionMapType = type; }

void ShaderExReflectionMap::setReflectionPower(float power) {
    mReflectionPower = power;
    mReflectionPowerChanged = true;
}

// Works on dstPass, the pass that is drawn with the generated shaders. Units are appended, so the
// newest has index count - 1: if the pass already has one texture, the mask gets 1 and the
// reflection 2.
bool ShaderExReflectionMap::preAddToRenderState(const RenderState*, Pass*, Pass* dstPass) {
    TextureUnitState* mask = dstPass->createTextureUnitState();
    mask->setTextureName(mMaskMapTextureName);
    mMaskMapSamplerIndex = static_cast<unsigned short>(dstPass->getNumTextureUnitStates() - 1);

    TextureUnitState* reflection = dstPass->createTextureUnitState();
    if (mReflectionMapType == TEX_TYPE_CUBE_MAP) {
        reflection->setTextureName(mReflectionMapTextureName, TEX_TYPE_CUBE_MAP);
    } else {
        reflection->setTextureName(mReflectionMapTextureName);
    }
    mReflectionMapSamplerIndex = static_cast<unsigned short>(dstPass->getNumTextureUnitStates() - 1);
    return true;
}

// Collects the inputs, outputs and uniforms that addFunctionInvocations uses. Any one that cannot
// be resolved makes the whole step fail, so the calls are not built on a null parameter.
bool ShaderExReflectionMap::resolveParameters(ProgramSet* programSet) {
    Program* vs = programSet->getCpuProgram(GPT_VERTEX_PROGRAM);
    Program* ps = programSet->getCpuProgram(GPT_FRAGMENT_PROGRAM);
    Function* vsMain = vs->getEntryPointFunction();
    Function* psMain = ps->getEntryPointFunction();
    const bool cube = mReflectionMapType == TEX_TYPE_CUBE_MAP;
    // A cube map is looked up by a direction of three floats, a flat sphere map by two
    // coordinates.
    const GpuConstantType coordType = cube ? GCT_FLOAT3 : GCT_FLOAT2;

    // The mask uses the mesh's first texture coordinate set, so the mesh has to provide one.
    mVSInMaskTexcoord = vsMain->resolveInputParameter(Parameter::SPC_TEXTURE_COORDINATE0, GCT_FLOAT2);
    if (!mVSInMaskTexcoord) return false;
    // Each fragment input is resolved from its vertex output, so a failure stops at once.
    mVSOutMaskTexcoord = vsMain->resolveOutputParameter(Parameter::SPC_TEXTURE_COORDINATE0, GCT_FLOAT2);
    if (!mVSOutMaskTexcoord) return false;
    mPSInMaskTexcoord = psMain->resolveInputParameter(mVSOutMaskTexcoord);
    if (!mPSInMaskTexcoord) return false;
    // The reflection coordinate is computed per vertex and travels in the second slot, beside the
    // mask's.
    mVSOutReflectionTexcoord =
        vsMain->resolveOutputParameter(Parameter::SPC_TEXTURE_COORDINATE1, coordType);
    if (!mVSOutReflectionTexcoord) return false;
    mPSInReflectionTexcoord = psMain->resolveInputParameter(mVSOutReflectionTexcoord);
    if (!mPSInReflectionTexcoord) return false;

    // All three matrices are required for both map types, though the sphere map call does not use
    // the world matrix.
    mWorldMatrix = vs->resolveParameter(GpuProgramParameters::ACT_WORLD_MATRIX);
    mWorldITMatrix = vs->resolveParameter(GpuProgramParameters::ACT_INVERSE_TRANSPOSE_WORLD_MATRIX);
    mViewMatrix = vs->resolveParameter(GpuProgramParameters::ACT_VIEW_MATRIX);
    if (!mWorldMatrix || !mWorldITMatrix || !mViewMatrix) return false;

    mVSInputPos = vsMain->resolveInputParameter(Parameter::SPC_POSITION_OBJECT_SPACE);
    mVSInputNormal = vsMain->resolveInputParameter(Parameter::SPC_NORMAL_OBJECT_SPACE);
    if (!mVSInputPos || !mVSInputNormal) return false;

    // The indices were set in preAddToRenderState, so that has to run before this.
    mMaskMapSampler = ps->resolveParameter(GCT_SAMPLER2D, "mask_sampler", mMaskMapSamplerIndex);
    mReflectionMapSampler = ps->resolveParameter(cube ? GCT_SAMPLERCUBE : GCT_SAMPLER2D, "reflection_texture",
                                                 mReflectionMapSamplerIndex);
    mReflectionPowerParam = ps->resolveParameter(GCT_FLOAT1, "reflection_power");
    if (!mMaskMapSampler || !mReflectionMapSampler || !mReflectionPowerParam) return false;

    // This output is also an input of the reflection call: it holds the colour the earlier stages
    // left there.
    mPSOutDiffuse = psMain->resolveOutputParameter(Parameter::SPC_COLOR_DIFFUSE);
    return static_cast<bool>(mPSOutDiffuse);
}

// Names the shader libraries that hold the called functions; without them the generated source
// would call undefined functions. Only the fragment program needs SampleLib_ReflectionMap, as it
// alone applies the reflection.
bool ShaderExReflectionMap::resolveDependencies(ProgramSet* programSet) {
    Program* vs = programSet->getCpuProgram(GPT_VERTEX_PROGRAM);
    Program* ps = programSet->getCpuProgram(GPT_FRAGMENT_PROGRAM);
    vs->addDependency("FFPLib_Common");
    vs->addDependency("FFPLib_Texturing");
    ps->addDependency("FFPLib_Common");
    ps->addDependency("FFPLib_Texturing");
    ps->addDependency("SampleLib_ReflectionMap");
    return true;
}

bool ShaderExReflectionMap::addFunctionInvocations(ProgramSet* programSet) {
    Function* vsMain = programSet->getCpuProgram(GPT_VERTEX_PROGRAM)->getEntryPointFunction();
    Function* psMain = programSet->getCpuProgram(GPT_FRAGMENT_PROGRAM)->getEntryPointFunction();

    // One step after the ordinary texturing stage, so these calls run once that stage has
    // finished.
    FunctionStageRef vsStage = vsMain->getStage(FFP_VS_TEXTURING + 1);
    vsStage.assign(mVSInMaskTexcoord, mVSOutMaskTexcoord);
    // The sphere map needs the normal only, while the cube map also takes the vertex position to
    // find the reflected view direction. Each function's output size must match the coordinate
    // type chosen in resolveParameters.
    if (mReflectionMapType == TEX_TYPE_2D) {
        vsStage.callFunction("FFP_GenerateTexCoord_EnvMap_Sphere",
                             {In(mWorldITMatrix), In(mViewMatrix), In(mVSInputNormal), Out(mVSOutReflectionTexcoord)});
    } else {
        vsStage.callFunction("FFP_GenerateTexCoord_EnvMap_Reflect",
                             {In(mWorldMatrix), In(mWorldITMatrix), In(mViewMatrix), In(mVSInputNormal),
                              In(mVSInputPos), Out(mVSOutReflectionTexcoord)});
    }

    // Runs after fragment texturing, so the reflection is applied to the textured colour. Only xyz
    // is read and written, which leaves alpha as it was.
    psMain->getStage(FFP_PS_TEXTURING + 1)
        .callFunction("SGX_ApplyReflectionMap",
                      {In(mMaskMapSampler), In(mPSInMaskTexcoord), In(mReflectionMapSampler),
                       In(mPSInReflectionTexcoord), In(mPSOutDiffuse).xyz(), In(mReflectionPowerParam),
                       Out(mPSOutDiffuse).xyz()});
    return true;
}

void ShaderExReflectionMap::updateGpuProgramsParams(Renderable*, const Pass*, const AutoParamDataSource*,
                                                    const LightList*) {
    // The strength is the same for every object drawn with these programs, so it is sent once per
    // change and not per renderable.
    if (!mReflectionPowerChanged) return;
    mReflectionPowerParam->setGpuParameter(mReflectionPower);
    mReflectionPowerChanged = false;
}

// Reads type, mask texture, reflection texture and strength, in that order, as in
// "rtss_ext_reflection_map cube_map mask.png sky.dds 0.5". Values after the fourth are ignored.
SubRenderState* ShaderExReflectionMapFactory::createInstance(ScriptCompiler* compiler, PropertyAbstractNode* prop,
                                                             Pass*, SGScriptTranslator*) {
    // Null without an error means the property is not for this factory; too few values end the
    // same way.
    if (prop->name != kPropertyName || prop->values.size() < 4) return nullptr;
    auto it = prop->values.begin();
    String type;
    // Checked before the instance exists, so this return has nothing to destroy.
    if (!SGScriptTranslator::getString(*it, &type)) {
        compiler->addError(ScriptCompiler::CE_INVALIDPARAMETERS, prop->file, prop->line);
        return nullptr;
    }
    // The qualified name selects the base class's overload without arguments, which this class's
    // createInstance would otherwise hide.
    auto* state = static_cast<ShaderExReflectionMap*>(SubRenderStateFactory::createInstance());
    if (type == "cube_map") state->setReflectionMapType(TEX_TYPE_CUBE_MAP);
    else state->setReflectionMapType(TEX_TYPE_2D);  // "2d_map" and any other word
    String mask, reflection;
    Real power = 0;
    // The tests run left to right and each moves on by one value. The size check above guarantees
    // that three steps stay inside the list.
    if (!SGScriptTranslator::getString(*++it, &mask) || !SGScriptTranslator::getString(*++it, &reflection) ||
        !SGScriptTranslator::getReal(*++it, &power)) {
        compiler->addError(ScriptCompiler::CE_STRINGEXPECTED, prop->file, prop->line);
        // The instance came from the factory, so it goes back through the factory and not through
        // delete.
        destroyInstance(state);
        return nullptr;
    }
    state->setMaskMapTextureName(mask);
    state->setReflectionMapTextureName(reflection);
    state->setReflectionPower(power);
    return state;
}

// Writes the values in the order createInstance reads them. subRenderState must come from this
// factory, as the cast is unchecked.
void ShaderExReflectionMapFactory::writeInstance(MaterialSerializer* ser, SubRenderState* subRenderState, Pass*,
                                                 Pass*) {
    auto* state = static_cast<ShaderExReflectionMap*>(subRenderState);
    ser->writeAttribute(4, kPropertyName);
    if (state->getReflectionMapType() == TEX_TYPE_CUBE_MAP) ser->writeValue("cube_map");
    else if (state->getReflectionMapType() == TEX_TYPE_2D) ser->writeValue("2d_map");
    ser->writeValue(state->getMaskMapTextureName());
    ser->writeValue(state->getReflectionMapTextureName());
    ser->writeValue(StringConverter::toString(state->getReflectionPower()));
}
