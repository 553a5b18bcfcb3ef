<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutForm</name>
    <message>
        <source>Copyright © %1 The Kestrix4K authors. All rights reserved.</source>
        <translation>Copyright © %1 Kestrix4K 作者。保留所有权利。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>下载更新</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Check for user manual and Kestrix updates</source>
        <translation>检查用户手册和 Kestrix 更新</translation>
    </message>
    <message>
        <source>Please make sure that you are connected to the Internet. Press the &quot;Download update&quot; button to connect to the Internet to find out user manual and a new version of software.</source>
        <translation>请确认已连接到互联网。按“下载更新”按钮即可连接到互联网，查找用户手册和新版软件。</translation>
    </message>
    <message>
        <source>File Name: Kestrix 4K</source>
        <translation>文件名：Kestrix 4K</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>Build: </source>
        <translation>构建：</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>批注</translation>
    </message>
    <message>
        <source>Color Selection:</source>
        <translation>颜色选择：</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>线条宽度：</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>字号：</translation>
    </message>
    <message>
        <source>Font Type:</source>
        <translation>字体：</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>批注设置</translation>
    </message>
    <message>
        <source> 6</source>
        <translation> 6</translation>
    </message>
    <message>
        <source>Transparency Setting:</source>
        <translation>透明度：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>BaseCameraSettingForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>摄像头设置</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>输出分辨率</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Image Mode</source>
        <translation>图像模式</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>照片/文字</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自动曝光</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>FW Version: </source>
        <translation>固件版本：</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>自动白平衡</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>恢复出厂设置</translation>
    </message>
</context>
<context>
    <name>BrightnessForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>CaptureDiscard</name>
    <message>
        <source>It is a folder.</source>
        <translation>这是一个文件夹。</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>及其他 %1 个</translation>
    </message>
</context>
<context>
    <name>CaptureFolder</name>
    <message>
        <source>Cannot save to %1: %2</source>
        <translation>无法保存到 %1：%2</translation>
    </message>
</context>
<context>
    <name>CloudForm</name>
    <message>
        <source>E-mail</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Cloud drive</source>
        <translation>云盘</translation>
    </message>
    <message>
        <source>Cloud file store</source>
        <translation>云存储</translation>
    </message>
    <message>
        <source>Social network</source>
        <translation>社交网络</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>The sign-in was not completed in the browser.</source>
        <translation>未在浏览器中完成登录。</translation>
    </message>
    <message>
        <source>Signing in to this service is not configured.</source>
        <translation>尚未配置此服务的登录。</translation>
    </message>
    <message>
        <source>The sign-in could not wait for the browser.</source>
        <translation>登录无法等待浏览器响应。</translation>
    </message>
    <message>
        <source>The sign-in was refused.</source>
        <translation>登录被拒绝。</translation>
    </message>
    <message>
        <source>The service did not allow the sign-in.</source>
        <translation>服务不允许登录。</translation>
    </message>
    <message>
        <source>The sign-in could not be completed.</source>
        <translation>无法完成登录。</translation>
    </message>
    <message>
        <source>The web browser could not be opened.</source>
        <translation>无法打开网页浏览器。</translation>
    </message>
</context>
<context>
    <name>CloudUploadForm</name>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>upload canceled.</source>
        <translation>已取消上传。</translation>
    </message>
    <message>
        <source>Upload finished.</source>
        <translation>上传完成。</translation>
    </message>
    <message>
        <source>File is too large. File must be less than 350MB</source>
        <translation>文件太大。文件必须小于 350MB</translation>
    </message>
    <message>
        <source>The uplaod action will stop.
Please upload files again.</source>
        <translation>上传即将停止。
请重新上传文件。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>JSON parsing failed.</source>
        <translation>无法解析 JSON 响应。</translation>
    </message>
    <message>
        <source>Please make sure if network environment is normal.</source>
        <translation>请确认网络环境是否正常。</translation>
    </message>
    <message>
        <source>An unexpected responses occured.
Please upload files again.</source>
        <translation>收到意外的响应。
请重新上传文件。</translation>
    </message>
    <message>
        <source>The access token has expired. Please Login again.</source>
        <translation>登录已过期，请重新登录。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to keep on last uploads?</source>
        <translation>要继续上次的上传吗？</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>请至少选择一个文件。</translation>
    </message>
    <message>
        <source>You have already selected %1 files.
Please select fewer than 30 files to upload.</source>
        <translation>您已选择 %1 个文件。
请选择少于 30 个文件上传。</translation>
    </message>
    <message>
        <source>Upload finished. %1 of %2 files did not arrive.</source>
        <translation>上传完成。%2 个文件中有 %1 个未送达。</translation>
    </message>
    <message>
        <source> %1 upload failed. Do you want to continue?</source>
        <translation> %1 上传失败。要继续吗？</translation>
    </message>
    <message>
        <source>Failed to open the file for reading.</source>
        <translation>无法打开文件进行读取。</translation>
    </message>
    <message>
        <source>Are you sure you want to stop upload files?</source>
        <translation>确定要停止上传文件吗？</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>请选择电源频率</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60Hz（南北美洲、日本、
韩国、台湾）</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50Hz（其他地区）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>ConnectionLostBox</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>DiagramScene</name>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
</context>
<context>
    <name>FX200SettingForm</name>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>上下翻转</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>左右镜像</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
</context>
<context>
    <name>FrameRateForm</name>
    <message>
        <source>StatusForm2</source>
        <translation>StatusForm2</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
</context>
<context>
    <name>IUrlOpener</name>
    <message>
        <source>No program is set up to open this link.</source>
        <translation>没有设置可打开此链接的程序。</translation>
    </message>
</context>
<context>
    <name>LTBForm</name>
    <message>
        <source>Search Video Source</source>
        <translation>搜索视频源</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>电源</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>自动调整</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>冻结</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>拍摄静态图像</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>延时拍摄</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>批注设置</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Do you want to stop Timelapse ?</source>
        <translation>要停止延时拍摄吗？</translation>
    </message>
    <message>
        <source>Do you want to stop the recording ?</source>
        <translation>要停止录像吗？</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Connection has been terminated.</source>
        <translation>连接已断开。</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>磁盘空间不足，无法保存文件。</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>图像保存失败！</translation>
    </message>
    <message>
        <source>Network Disconnect</source>
        <translation>网络断开</translation>
    </message>
    <message>
        <source>Please check your network connection.</source>
        <translation>请检查网络连接。</translation>
    </message>
    <message>
        <source>Connect IP</source>
        <translation>连接 IP</translation>
    </message>
    <message>
        <source>Failed to connect to server.</source>
        <translation>无法连接到服务器。</translation>
    </message>
    <message>
        <source>Failed to receive socket.</source>
        <translation>无法从服务器接收数据。</translation>
    </message>
    <message>
        <source>Please check your network domain (network segment).</source>
        <translation>请检查网络网段。</translation>
    </message>
</context>
<context>
    <name>NV900EthernetSettingForm</name>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>胶片</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>幻灯片</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>显微镜</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>上下翻转</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>左右镜像</translation>
    </message>
    <message>
        <source> (HDMI 90</source>
        <translation> (HDMI 90</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source> (HDMI 270</source>
        <translation> (HDMI 270</translation>
    </message>
</context>
<context>
    <name>NV900SettingForm</name>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>上下翻转</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>左右镜像</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>胶片</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>幻灯片</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>显微镜</translation>
    </message>
</context>
<context>
    <name>NoticeBox</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>PTZControlForm</name>
    <message>
        <source>Digital Zoom</source>
        <translation>数码变焦</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>自动对焦</translation>
    </message>
</context>
<context>
    <name>PaintForm</name>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>置于顶层</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>置于底层</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>上移一层</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>下移一层</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制对象</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
</context>
<context>
    <name>PicturePlaybackTBForm</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>手绘</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>批注设置</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Positive and Negative</source>
        <translation>正负片</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
</context>
<context>
    <name>PlaybackForm</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>保存为 PDF</translation>
    </message>
    <message>
        <source>Document (*.pdf)</source>
        <translation>文档 (*.pdf)</translation>
    </message>
    <message>
        <source>write File</source>
        <translation>写入文件</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>无法打开文件：
%1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1</source>
        <translation>无法写入文件：
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>确定要删除此文件吗？</translation>
    </message>
    <message>
        <source>The file does not exit.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>These files could not be deleted:</source>
        <translation>无法删除以下文件：</translation>
    </message>
    <message>
        <source>There is no picture among the checked files.</source>
        <translation>勾选的文件中没有图像。</translation>
    </message>
    <message>
        <source>Please check if a mail program is installed and correctly configured.</source>
        <translation>请确认已安装并正确配置邮件程序。</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>无法打开图像。</translation>
    </message>
</context>
<context>
    <name>PlaybackTBForm</name>
    <message>
        <source>Cloud</source>
        <translation>云</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>第一页</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>最后一页</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>保存为 PDF</translation>
    </message>
    <message>
        <source> Go to  </source>
        <translation> 转到  </translation>
    </message>
    <message>
        <source>  Page , </source>
        <translation>  页， </translation>
    </message>
    <message>
        <source>Page must be 1.</source>
        <translation>页码必须为 1。</translation>
    </message>
    <message>
        <source>Page must be between 1~</source>
        <translation>页码必须介于 1~</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Please check your device.</source>
        <translation>请检查您的设备。</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>磁盘空间不足，无法保存文件。</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>图像保存失败！</translation>
    </message>
    <message>
        <source>Please stop the timelapse, record or freeze.</source>
        <translation>请先停止延时拍摄、录像或冻结。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>确定要删除此文件吗？</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>无法打开图像。</translation>
    </message>
    <message>
        <source>No program is set up to play this video.</source>
        <translation>没有设置可播放此视频的程序。</translation>
    </message>
    <message>
        <source>Please save the picture under a name ending in .jpg or .jpeg.</source>
        <translation>请以 .jpg 或 .jpeg 结尾的名称保存图像。</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>无法删除文件。</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>保存图像</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>图像 (*.jpg)</translation>
    </message>
    <message>
        <source>Are you sure you want to quit software? 
Timelapse, record or cloud are running.</source>
        <translation>确定要退出软件吗？ 
延时拍摄、录像或云上传正在运行。</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
    <message>
        <source>Please Wating...</source>
        <translation>请稍候...</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>延时拍摄</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please reboot device to apply setting.</source>
        <translation>请重启设备以应用设置。</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
</context>
<context>
    <name>RTBForm</name>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>摄像头设置</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>灯光</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>手绘</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>遮罩</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>聚光灯</translation>
    </message>
</context>
<context>
    <name>RTSPIPForm</name>
    <message>
        <source>Image Sharing</source>
        <translation>图像共享</translation>
    </message>
</context>
<context>
    <name>RTSPIPVer2Form</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>connect to</source>
        <translation>连接到</translation>
    </message>
    <message>
        <source>Manual Connect to IP</source>
        <translation>手动连接到 IP</translation>
    </message>
</context>
<context>
    <name>RTSPIPWirelessForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>connect to</source>
        <translation>连接到</translation>
    </message>
</context>
<context>
    <name>RTSPWirelessAccountForm</name>
    <message>
        <source>Log In</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please check Wireless Base connection.</source>
        <translation>请检查无线基站连接。</translation>
    </message>
    <message>
        <source>Please check password or network connection.</source>
        <translation>请检查密码或网络连接。</translation>
    </message>
</context>
<context>
    <name>RV500SettingForm</name>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>270</source>
        <translation>270</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>上下翻转</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>左右镜像</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
</context>
<context>
    <name>RecordChain</name>
    <message>
        <source>This computer does not support hardware decoding capabilities.
Please try to lower output resolution of document camera.</source>
        <translation>此计算机不支持硬件解码。
请降低实物展台的输出分辨率。</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] 请检查音频驱动程序是否正常。</translation>
    </message>
    <message>
        <source>%1 pictures were skipped because the computer could not keep up.
The recording in %2 is kept and plays at real speed.</source>
        <translation>计算机处理速度不足，跳过了 %1 帧画面。
%2 中的录像已保留，并以实际速度播放。</translation>
    </message>
    <message>
        <source>The recording was cut short: %1.</source>
        <translation>录像提前结束：%1。</translation>
    </message>
    <message>
        <source>the camera was lost</source>
        <translation>摄像头已断开</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the folder %1 is no longer there</source>
        <translation>文件夹 %1 已不存在</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>无法写入文件（%1）</translation>
    </message>
    <message>
        <source>What was recorded up to then is kept in %1.</source>
        <translation>之前录下的内容保留在 %1。</translation>
    </message>
</context>
<context>
    <name>RefreshCloseButtons</name>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>SearchWindowForm</name>
    <message>
        <source>USB Document Camera</source>
        <translation>USB 实物展台</translation>
    </message>
    <message>
        <source>Wireless Document Camera</source>
        <translation>无线实物展台</translation>
    </message>
    <message>
        <source>Image Sharing Server</source>
        <translation>图像共享服务器</translation>
    </message>
    <message>
        <source>StatusForm</source>
        <translation>StatusForm</translation>
    </message>
    <message>
        <source>Search Window</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>Camera Settings</source>
        <translation>摄像头设置</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>摄像头设置</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>自动对焦</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>免提自动对焦</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>对焦</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自动曝光</translation>
    </message>
    <message>
        <source> On</source>
        <translation> 开</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> 关</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>自动白平衡</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>照片 / 文字</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> 照片</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> 文字</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>   0 ° </source>
        <translation>   0 ° </translation>
    </message>
    <message>
        <source> 180 ° </source>
        <translation> 180 ° </translation>
    </message>
    <message>
        <source> Flip</source>
        <translation> 上下翻转</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> 左右镜像</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>输出分辨率</translation>
    </message>
    <message>
        <source>Power Frequency</source>
        <translation>电源频率</translation>
    </message>
    <message>
        <source> 50Hz</source>
        <translation> 50Hz</translation>
    </message>
    <message>
        <source> 60Hz</source>
        <translation> 60Hz</translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation>固件版本：</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>高帧率</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>中帧率</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>低帧率</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please reboot RV-300 to apply setting.</source>
        <translation>请重启 RV-300 以应用设置。</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved to %1</source>
        <translation>无法将设置保存到 %1</translation>
    </message>
</context>
<context>
    <name>TR410SettingForm</name>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>上下翻转</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>左右镜像</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
</context>
<context>
    <name>TR520SettingForm</name>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>上下翻转</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>左右镜像</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>胶片</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>幻灯片</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>显微镜</translation>
    </message>
</context>
<context>
    <name>TimeLapseFieldRules</name>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>拍摄间隔必须介于 1~3600。</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>拍摄时间必须介于 1~1000。</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>帧数必须介于 1~1000。</translation>
    </message>
    <message>
        <source>Only allow English characters and numbers.</source>
        <translation>只允许英文字母和数字。</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>拍摄间隔不能为空。</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>拍摄时间不能为空。</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>帧数不能为空。</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>请重新选择开始时间。</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>延时拍摄</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>选择开始时间</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>延时拍摄设置</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>立即</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>开始于</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>拍摄间隔</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>拍摄时间</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>拍摄帧数</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>帧</translation>
    </message>
</context>
<context>
    <name>TxtInputDialog</name>
    <message>
        <source>TxtInputDialog</source>
        <translation>TxtInputDialog</translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>errorform</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>optionform_4k</name>
    <message>
        <source>optionform_4k</source>
        <translation>optionform_4k</translation>
    </message>
    <message>
        <source>FilePath</source>
        <translation>FilePath</translation>
    </message>
    <message>
        <source>File Directory :</source>
        <translation>文件目录：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Audio Record :</source>
        <translation>录音：</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>启用录音</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>Software factory reset :</source>
        <translation>软件恢复出厂设置：</translation>
    </message>
    <message>
        <source>Share Image :</source>
        <translation>共享图像：</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>图像质量</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Unicast/Multicast</source>
        <translation>单播/组播</translation>
    </message>
    <message>
        <source>Unicast</source>
        <translation>单播</translation>
    </message>
    <message>
        <source>Multicast</source>
        <translation>组播</translation>
    </message>
    <message>
        <source> Factory reset</source>
        <translation> 恢复出厂设置</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> 浏览</translation>
    </message>
    <message>
        <source>Audio :</source>
        <translation>音频：</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] 请检查音频驱动程序是否正常。</translation>
    </message>
    <message>
        <source>Are you sure you want to reset to factory defaults?</source>
        <translation>确定要恢复出厂默认设置吗？</translation>
    </message>
    <message>
        <source>You will need to restart Kestrix 4K manually.</source>
        <translation>您需要手动重启 Kestrix 4K。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>要重启应用程序以应用更改吗？</translation>
    </message>
    <message>
        <source>Timelapse, record or cloud are running. They are finished before the program ends. Continue?</source>
        <translation>延时拍摄、录像或云上传正在运行，将在程序结束前完成。要继续吗？</translation>
    </message>
</context>
<context>
    <name>videoThread_D3d</name>
    <message>
        <source>Please check your connection.</source>
        <translation>请检查连接。</translation>
    </message>
</context>
</TS>
