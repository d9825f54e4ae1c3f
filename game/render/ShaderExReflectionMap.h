#pragma once
// A shader-generator extension: a masked environment reflection (sphere map or cube
// map) blended into a pass's diffuse colour. Materials ask for it with the script
// property "rtss_ext_reflection_map <cube_map|2d_map> <mask> <reflection> <power>";
// the framework gives it to every car paint and metal material.
#include <OgreShaderSubRenderState.h>
#include <OgreShaderParameter.h>

class ShaderExReflectionMap : public Ogre::RTShader::SubRenderState {
public:
    static const Ogre::String Type;

    ShaderExReflectionMap();
    const Ogre::String& getType() const override { return Type; }
    int getExecutionOrder() const override { return 401; }
    void copyFrom(const Ogre::RTShader::SubRenderState& rhs) override;
    void updateGpuProgramsParams(Ogre::Renderable* rend, const Ogre::Pass* pass,
                                 const Ogre::AutoParamDataSource* source,
                                 const Ogre::LightList* lights) override;
    bool preAddToRenderState(const Ogre::RTShader::RenderState* renderState, Ogre::Pass* srcPass,
                             Ogre::Pass* dstPass) override;

    // Cube map or 2D sphere map.
    void setReflectionMapType(Ogre::TextureType type);
    Ogre::TextureType getReflectionMapType() const { return mReflectionMapType; }
    void setReflectionPower(float power);
    float getReflectionPower() const { return mReflectionPower; }
    void setMaskMapTextureName(const Ogre::String& name) { mMaskMapTextureName = name; }
    const Ogre::String& getMaskMapTextureName() const { return mMaskMapTextureName; }
    void setReflectionMapTextureName(const Ogre::String& name) { mReflectionMapTextureName = name; }
    const Ogre::String& getReflectionMapTextureName() const { return mReflectionMapTextureName; }
    // True until the power has reached the shader.
    bool powerUpdatePending() const { return mReflectionPowerChanged; }

protected:
    bool resolveParameters(Ogre::RTShader::ProgramSet* programSet) override;
    bool resolveDependencies(Ogre::RTShader::ProgramSet* programSet) override;
    bool addFunctionInvocations(Ogre::RTShader::ProgramSet* programSet) override;

private:
    Ogre::TextureType mReflectionMapType = Ogre::TEX_TYPE_2D;
    Ogre::String mMaskMapTextureName;
    Ogre::String mReflectionMapTextureName;
    unsigned short mMaskMapSamplerIndex = 0;
    unsigned short mReflectionMapSamplerIndex = 0;
    float mReflectionPower = 0.5f;
    bool mReflectionPowerChanged = true;

    Ogre::RTShader::ParameterPtr mVSInMaskTexcoord, mVSOutMaskTexcoord, mVSOutReflectionTexcoord;
    Ogre::RTShader::ParameterPtr mPSInMaskTexcoord, mPSInReflectionTexcoord;
    Ogre::RTShader::UniformParameterPtr mWorldMatrix, mWorldITMatrix, mViewMatrix;
    Ogre::RTShader::ParameterPtr mVSInputNormal, mVSInputPos, mPSOutDiffuse;
    Ogre::RTShader::UniformParameterPtr mMaskMapSampler, mReflectionMapSampler, mReflectionPowerParam;
};

class ShaderExReflectionMapFactory : public Ogre::RTShader::SubRenderStateFactory {
public:
    const Ogre::String& getType() const override { return ShaderExReflectionMap::Type; }
    // Reads the "rtss_ext_reflection_map" property of a material script.
    Ogre::RTShader::SubRenderState* createInstance(Ogre::ScriptCompiler* compiler,
                                                   Ogre::PropertyAbstractNode* prop, Ogre::Pass* pass,
                                                   Ogre::RTShader::SGScriptTranslator* translator) override;
    // Writes the property back into a material script.
    void writeInstance(Ogre::MaterialSerializer* ser, Ogre::RTShader::SubRenderState* subRenderState,
                       Ogre::Pass* srcPass, Ogre::Pass* dstPass) override;

protected:
    Ogre::RTShader::SubRenderState* createInstanceImpl() override { return new ShaderExReflectionMap(); }
};
